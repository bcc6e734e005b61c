// shell-bench: the search inside the real main window.
//   shell-bench [speed [rounds]]
//                         each position searched twice in this process: polling nothing
//                         (as quendal-bench does) and with the window's poll and panel
//                         hooks over an idle queue; node counts must agree; prints knps
//                         of both and the ratio. With rounds > 1 the pair is searched that
//                         many times, the order swapped each round, and each side's
//                         fastest time counts: on a busy machine the others' load then
//                         mostly drops out of the ratio
//   shell-bench click     clicks on the board during searches, each made right after a
//                         poll (the longest wait for the next one); prints the delay to
//                         the window's click handler: mean, worst
// Runs on the desktop or offscreen (QT_QPA_PLATFORM=offscreen).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/positions.h"
#include "display/display.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/nodes.h"
#include "engine/search.h"
#include "game/book.h"
#include "game/scan.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "shell/quendal.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The main window with its click handler timed.
class TBenchWindow : public TQdlWindow {
public:
    TBenchWindow() : TQdlWindow(nullptr, MAINTITLE) {
        OnMessage(WM_LBUTTONDOWN, &TBenchWindow::TimedClick);
    }
    void TimedClick(MSG& msg) {
        if (clickMade != Clock::time_point{}) {
            delays.push_back(Seconds(clickMade) * 1000.0);
            clickMade = {};
        }
        WMLButtonDown(msg);
    }
    Clock::time_point clickMade{};
    std::vector<double> delays;
};

TBenchWindow* window = nullptr;

struct RESULT {
    uint64_t nodes;
    double seconds;
};

// FindMove as quendal-bench runs it: level plysearch, the program's own move, no clock.
RESULT Search(const BENCHPOSITION& b) {
    std::string error;
    if (!ReadFen(b.fen, &error)) {
        std::fprintf(stderr, "shell-bench: %s\n", error.c_str());
        std::exit(2);
    }
    PrepareBenchSearch();
    Opan = 0; // thinking about its own move, not pondering
    InitDisplay();
    auto start = Clock::now();
    FindMove(b.depth);
    double seconds = Seconds(start);
    Depth = -1;
    return {NodeCount64(Nodes), seconds};
}

void PollNothing() {}

int Speed(int rounds) {
    double plainSeconds = 0, windowSeconds = 0;
    uint64_t plainNodes = 0, windowNodes = 0;
    const SEARCHHOOKS windowHooks = SearchHooks;
    // Once through the window's drawing of the panel first: its fonts and caches are
    // made on first use.
    Search({"warm-up", BenchPositions[0].fen, 4});
    for (const BENCHPOSITION& b : BenchPositions) {
        auto searchPlain = [&] {
            ResetSearchHooks();
            SearchHooks.poll = PollNothing;
            RESULT r = Search(b);
            SearchHooks = windowHooks;
            return r;
        };
        RESULT plain = searchPlain(), polled = Search(b);
        bool repeatable = true;
        auto keepFaster = [&](RESULT& kept, const RESULT& r) {
            repeatable = repeatable && r.nodes == kept.nodes;
            if (r.seconds < kept.seconds) kept = r;
        };
        for (int round = 1; round < rounds; round++) {
            if (round % 2) keepFaster(polled, Search(b));
            keepFaster(plain, searchPlain());
            if (round % 2 == 0) keepFaster(polled, Search(b));
        }
        if (!repeatable) polled.nodes = ~plain.nodes; // reported and failed as a difference
        plainNodes += plain.nodes, plainSeconds += plain.seconds;
        windowNodes += polled.nodes, windowSeconds += polled.seconds;
        std::printf("%-14s depth %2d  nodes %10llu  plain %.3f s  window %.3f s  %s\n", b.name,
                    b.depth, (unsigned long long)plain.nodes, plain.seconds, polled.seconds,
                    plain.nodes == polled.nodes ? "" : "NODES DIFFER");
    }
    double plainRate = plainNodes / plainSeconds / 1e3,
           windowRate = windowNodes / windowSeconds / 1e3;
    std::printf("plain-knps: %.0f\n", plainRate);
    std::printf("window-knps: %.0f\n", windowRate);
    std::printf("ratio: %.3f\n", windowRate / plainRate);
    return plainNodes == windowNodes ? 0 : 1;
}

int ClickDelay() {
    // Clicks on an empty square while the computer's turn runs: the handler ignores them.
    WhoseTurn = 1;
    long polls = 0;
    static long* pollCount = &polls;
    SearchHooks.poll = [] {
        MessageScan();
        // Right after a poll: the click waits for the whole of the next stretch.
        if (++*pollCount % 997 == 0 && window->clickMade == Clock::time_point{}) {
            POINT p = GetSquareXY(0x44);
            window->clickMade = Clock::now();
            SimulateMouse(window->HWindow(), WM_LBUTTONDOWN, p.x + 18, p.y + 18, MK_LBUTTON);
        }
    };
    for (const BENCHPOSITION& b : BenchPositions) Search(b);
    WhoseTurn = 0;
    std::vector<double>& d = window->delays;
    if (d.empty()) {
        std::fprintf(stderr, "shell-bench: no click reached the window\n");
        return 1;
    }
    double sum = 0;
    for (double x : d) sum += x;
    std::sort(d.begin(), d.end());
    std::printf("clicks: %zu\n", d.size());
    std::printf("mean-ms: %.3f\n", sum / d.size());
    std::printf("p99-ms: %.3f\n", d[d.size() * 99 / 100]);
    std::printf("worst-ms: %.3f\n", d.back());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    SetMessageBoxHook([](HWND, const char*, const char*, UINT) { return 1; });
    window = new TBenchWindow;
    window->QuitOnDestroy = FALSE;
    if (!window->Create()) return 2;
    ShowWindow(window->HWindow(), SW_SHOW);
    UseLib = 0;
    int status;
    const bool speed = argc == 1 || !std::strcmp(argv[1], "speed");
    const int rounds = speed && argc == 3 ? std::atoi(argv[2]) : 1;
    if (speed && argc <= 3 && rounds >= 1)
        status = Speed(rounds);
    else if (argc == 2 && !std::strcmp(argv[1], "click"))
        status = ClickDelay();
    else {
        std::fprintf(stderr, "usage: shell-bench [speed [rounds] | click]\n");
        status = 2;
    }
    window->Destroy();
    delete window;
    return status;
}
