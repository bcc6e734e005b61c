// thinktime: plays games in the real main window, the user's side by clicks on the board,
// and prints for each of the computer's moves its time allowance (WantedTime), the time
// its search took by its own clock, the time its game clock took and the depth reached.
//   thinktime [GAMES [MOVES]]   default 3 games of 30 computer moves each
// The settings are the program's defaults (an empty configuration directory), the book
// is used. The user plays the reply the computer expects (its hint line) when there is
// one, else a random legal move, so the games look like real ones.
// A move breaks the rule when its search ran past 1.5 x WantedTime although its first
// iteration had completed and its root was not failing low; the tool cannot see the
// second condition, so it lists every move past 1.5 x WantedTime with its depth.
// Runs on the desktop or offscreen (QT_QPA_PLATFORM=offscreen).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "display/display.h"
#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/random.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "game/san.h"
#include "game/scan.h"
#include "game/small.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"
#include "shell/ids.h"
#include "shell/quendal.h"

namespace {

using Clock = std::chrono::steady_clock;

TQdlWindow* window = nullptr;
bool gameEnded = false;

// What the poll sees of the computer's own search: when it started, the last root move's
// end, the longest stretch between two root moves, and the state when the search first
// ran past 1.5 x WantedTime.
struct WATCH {
    Clock::time_point start, lastRoot;
    double longestRootMove = 0;
    bool past = false;
    int pastDepth = 0, pastEvalu = 0, pastWindow = 0;
    double pastAt = 0, end = 0;
} watch;
SEARCHHOOKS programHooks;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void WatchingPoll() {
    if (Analysis && Depth == 0) {
        double gap = Since(watch.lastRoot);
        watch.longestRootMove = std::max(watch.longestRootMove, gap);
        watch.lastRoot = Clock::now();
        if (!watch.past && Since(watch.start) >= 1.5 * WantedTime) {
            watch.past = true;
            watch.pastDepth = MaxDepth;
            watch.pastEvalu = MainEvalu;
            watch.pastWindow = alphawindow;
            watch.pastAt = Since(watch.start);
        }
    }
    programHooks.poll();
    if (Analysis) watch.end = Since(watch.start);
}

void Pump() {
    DispatchUntilIdle(window->HWindow(), hAccel);
}

void Click(int square) {
    POINT p = GetSquareXY(square);
    SimulateMouse(window->HWindow(), WM_LBUTTONDOWN, p.x + 18, p.y + 18, MK_LBUTTON);
    SimulateMouse(window->HWindow(), WM_LBUTTONUP, p.x + 18, p.y + 18);
    Pump();
}

MOVETYPE UserMove() {
    MOVETYPE list[MAXMOVES + 1];
    std::vector<MOVETYPE> moves(list + 1, list + 1 + LegalMoveList(list));
    for (const MOVETYPE& m : moves)
        if (HintLine[0].movpiece != empty && EqMove(m, HintLine[0])) return m;
    return moves[Rand15() % moves.size()];
}

struct RECORD {
    int game, move;
    bool book;
    double wanted, search, clock;
    int depth;
};

// The main window, shown, with the search's poll watched; false when it cannot be made.
bool OpenWindow() {
    SetBeepHook([](unsigned) {});
    SetMessageBoxHook([](HWND, const char*, const char*, UINT) { return 1; });
    SetDialogHook([](HWND dialog) {
        gameEnded = true;
        ClickDlgItem(dialog, IDYES);
    });
    window = new TQdlWindow(nullptr, MAINTITLE);
    window->QuitOnDestroy = FALSE;
    if (!window->Create()) return false;
    ShowWindow(window->HWindow(), SW_SHOW);
    Pump();
    programHooks = SearchHooks;
    SearchHooks.poll = WatchingPoll;
    return true;
}

void PrintRecord(const RECORD& r) {
    std::printf("game %d move %2d  %s wanted %5.2f s  search %5.2f s  clock %5.2f s  "
                "depth %2d  longest root move %5.2f s%s\n",
                r.game, r.move, r.book ? "book" : "    ", r.wanted, r.book ? 0.0 : r.search,
                r.clock, r.book ? 0 : r.depth, watch.longestRootMove,
                !r.book && r.search > 1.5 * r.wanted ? "  PAST 1.5 x WANTED" : "");
    if (watch.past)
        std::printf("    first root move past 1.5 x wanted at %.2f s, iteration %d, "
                    "MainEvalu %d, alphawindow %d; search went on %.2f s%s\n",
                    watch.pastAt, watch.pastDepth, watch.pastEvalu, watch.pastWindow,
                    watch.end - watch.pastAt,
                    watch.pastEvalu <= watch.pastWindow ? " (failing low)" : "");
    std::fflush(stdout);
}

// Game g from a new game, up to `moves` of the computer's moves, each recorded and printed.
void PlayGame(int g, int moves, std::vector<RECORD>& records) {
    PostMessage(window->HWindow(), WM_COMMAND, CM_NEWGAME, 0);
    Pump();
    SRand15(uint32_t(g));
    gameEnded = false;
    for (int n = 1; n <= moves && !gameEnded; n++) {
        const COLORTYPE computer = Opponent;
        const double clockBefore = ChessTime[computer].totaltime;
        ChessClock.totaltime = -1;
        MOVETYPE m = UserMove();
        Click(m.old);
        watch = WATCH{Clock::now(), Clock::now()};
        Click(m.new1);
        if (MoveNo % 2 != 0 && !gameEnded) break; // the computer did not answer
        RECORD r{g,
                 n,
                 ChessClock.totaltime < 0,
                 WantedTime,
                 ChessClock.totaltime,
                 ChessTime[computer].totaltime - clockBefore,
                 MaxDepth};
        records.push_back(r);
        PrintRecord(r);
    }
}

void PrintSummary(const std::vector<RECORD>& records) {
    double worst = 0, sum = 0;
    int searched = 0, past = 0;
    for (const RECORD& r : records) {
        if (r.book) continue;
        searched++;
        sum += r.clock;
        worst = std::max(worst, r.clock);
        if (r.search > 1.5 * r.wanted) past++;
    }
    std::printf("moves: %zu  searched: %d  mean-clock: %.2f s  worst-clock: %.2f s  "
                "past-1.5x: %d\n",
                records.size(), searched, searched ? sum / searched : 0.0, worst, past);
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 3;
    const int moves = argc > 2 ? std::atoi(argv[2]) : 30;
    const auto home =
        std::filesystem::temp_directory_path() / ("quendal-thinktime-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    InitPlatform(argc, argv);
    if (!OpenWindow()) return 2;
    std::printf("level %d, AverageTime %.1f\n", int(Level), AverageTime);
    std::vector<RECORD> records;
    for (int g = 1; g <= games; g++) PlayGame(g, moves, records);
    PrintSummary(records);
    window->Destroy();
    delete window;
    std::filesystem::remove_all(home);
    return 0;
}
