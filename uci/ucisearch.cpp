#include "uci/ucisearch.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>

#include "engine/board.h"
#include "engine/clock.h"
#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/perft.h"
#include "engine/search.h"
#include "game/book.h"
#include "uci/uci.h"
#include "uci/ucimove.h"

static constexpr double NOTIMELIMIT = 1.0e6; // seconds: what the levels without a clock use
// Seconds kept back from a movetime for the answer to arrive.
static constexpr double MOVEMARGIN = 0.02;
// The step of the search's own clock, which reads whole hundredths.
static constexpr double SEARCHCLOCKSTEP = 0.01;
// Seconds of a running game clock the engine never uses (answer delays, pipes).
static constexpr double CLOCKMARGIN = 0.05;
// The hard limit is looked at once per this many nodes (a power of two): reading the time
// of day costs far more than a poll. Nodes, not polls, since moves pruned before they are
// made count as nodes without a poll. 64 nodes take some microseconds.
static constexpr uint64_t HARDCHECKNODES = 64;

static double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double (*UciSeconds)() = SteadySeconds;

// ---------------------------------------------------------------------------------------
// Limits.
// ---------------------------------------------------------------------------------------

static bool Number(std::string_view word, int64_t* value) {
    const char* end = word.data() + word.size();
    auto [rest, error] = std::from_chars(word.data(), end, *value);
    return error == std::errc() && rest == end && !word.empty();
}

// A word that looks like a move in coordinate notation (for skipping searchmoves).
static bool MoveShaped(std::string_view word) {
    return (word.size() == 4 || word.size() == 5) && word[0] >= 'a' && word[0] <= 'h' &&
           word[1] >= '1' && word[1] <= '8';
}

// Stores a number given after one of go's words; false when the value cannot be used.
static bool SetLimit(GOLIMITS& go, std::string_view word, int64_t v, std::string* why) {
    auto clamp = [](int64_t v, int64_t lo, int64_t hi) { return std::min(std::max(v, lo), hi); };
    if (word == "wtime" || word == "btime") { // a clock below zero has simply run out
        go.time[word[0] == 'b'] = clamp(v, 0, INT64_MAX / 4);
    } else if (word == "winc" || word == "binc") {
        go.inc[word[0] == 'b'] = clamp(v, 0, INT64_MAX / 4);
    } else if (word == "movestogo") {
        go.movestogo = int(clamp(v, 0, 10000));
    } else if (word == "movetime") {
        go.movetime = clamp(v, 0, INT64_MAX / 4);
    } else if (word == "depth") {
        if (v < 1) return *why = "go: depth must be at least 1", false;
        go.depth = int(std::min<int64_t>(v, MAXPLY));
    } else if (word == "nodes") {
        if (v < 1) return *why = "go: nodes must be at least 1", false;
        go.nodes = v;
    } else if (word == "mate") {
        if (v < 1) return *why = "go: mate must be at least 1", false;
        go.mate = int(std::min<int64_t>(v, (MAXPLY + 1) / 2));
    } else if (word == "perft") {
        if (v < 0 || v > 20) return *why = "go: perft depth must be 0 to 20", false;
        go.perft = int(v);
    } else {
        return *why = "go: unknown word '" + std::string(word) + "'", false;
    }
    return true;
}

GOLIMITS ParseGo(const std::vector<std::string_view>& words, std::vector<std::string>* complaints) {
    static const char* const numeric[] = {"wtime",    "btime", "winc",  "binc", "movestogo",
                                          "movetime", "depth", "nodes", "mate", "perft"};
    GOLIMITS go;
    for (size_t i = 0; i < words.size(); i++) {
        std::string_view word = words[i];
        if (word == "infinite") {
            go.infinite = true;
        } else if (word == "ponder") {
            go.ponder = true;
        } else if (word == "searchmoves") {
            complaints->push_back("go: searchmoves is not supported; every move is searched");
            while (i + 1 < words.size() && MoveShaped(words[i + 1])) i++;
        } else if (std::none_of(std::begin(numeric), std::end(numeric),
                                [&](const char* w) { return word == w; })) {
            complaints->push_back("go: unknown word '" + std::string(word) + "'");
        } else {
            int64_t value;
            std::string why;
            if (i + 1 >= words.size() || !Number(words[i + 1], &value)) {
                complaints->push_back("go: " + std::string(word) + " needs a number");
                continue; // the next word may be the next limit
            }
            i++;
            if (!SetLimit(go, word, value, &why)) complaints->push_back(why);
        }
    }
    return go;
}

TIMEPLAN PlanTime(const GOLIMITS& go, COLORTYPE side) {
    TIMEPLAN plan = {NOTIMELIMIT, -1, -1};
    if (go.movetime >= 0) {
        double t = go.movetime / 1000.0;
        plan = {t, t - std::min(MOVEMARGIN, t / 2), -1};
    }
    if (go.time[side] >= 0) {
        double left = go.time[side] / 1000.0, inc = go.inc[side] / 1000.0;
        // As the levels share out a clock: the moves to the next control and four more in
        // reserve; without a control the full-game level's 40 moves and four.
        int moves = go.movestogo > 0 ? go.movestogo : 40;
        double wanted = std::min((left + moves * inc) / (moves + 4), left / 2);
        // The last resort: even the first iteration is cut short there.
        double abort = left > 2 * CLOCKMARGIN ? left - CLOCKMARGIN : left / 2;
        double hard = std::min(4 * wanted, abort);
        plan.wanted = std::min({plan.wanted, wanted, hard});
        plan.hard = plan.hard < 0 ? hard : std::min(plan.hard, hard);
        plan.abort = abort;
    }
    return plan;
}

std::string ScoreText(MAXTYPE value) {
    if (value >= KNOWNMATE) { // mated at an odd depth: our moves are (plies + 1) / 2
        int plies = (MATESCORE - value + MATEPLY / 2) / MATEPLY;
        return "mate " + std::to_string((plies + 1) / 2);
    }
    if (value <= -KNOWNMATE) {
        int plies = (MATESCORE + value + MATEPLY / 2) / MATEPLY;
        return "mate " + std::to_string(-(plies / 2));
    }
    return "cp " + std::to_string(value * 100 / 256);
}

// ---------------------------------------------------------------------------------------
// The running search. All of it on the one thread that runs the commands.
// ---------------------------------------------------------------------------------------

static GOLIMITS golimits;
static COLORTYPE rootside; // the side to move at the root (Player changes in the search)
static bool pondering;     // go ponder, no ponderhit yet: no time limit
static bool released;      // the bestmove may be given once the search has ended
static bool stopsearch;    // the search is to stop as soon as it may
// Seconds after hardstart: the allowance, kept on the fine clock.
static double sharetime = NOTIMELIMIT;
static double hardlimit;     // seconds after hardstart; < 0 none
static double abortlimit;    // seconds after hardstart at which even the first iteration ends
static double hardstart;     // UciSeconds() when the clock began to count for this move
static double gostart;       // UciSeconds() at the go command, for the info lines
static uint64_t checkblock;  // Nodes / HARDCHECKNODES at the last look at the clock
static int iterdepth;        // the iteration whose root moves are being tried
static int lastdepth;        // the iteration the line is of, when the next one was not begun
static int validlen;         // how many moves of MainLine are legal one after the other
static std::string lastinfo; // depth, score and line of the last info line

static void StartLimits() {
    TIMEPLAN plan = PlanTime(golimits, rootside);
    // The search's own clock reads whole hundredths and may read one ahead: its allowance
    // is a hundredth longer, and the poll keeps the real one on the fine clock (the
    // search's own rules, read finely: no new iteration past it, no more root moves past
    // 1.5 times it unless the root is failing low).
    sharetime = plan.wanted;
    WantedTime = plan.wanted + SEARCHCLOCKSTEP;
    hardlimit = plan.hard;
    abortlimit = plan.abort;
    hardstart = UciSeconds();
}

static int64_t ElapsedMs() {
    return int64_t((UciSeconds() - gostart) * 1000);
}

// An info line of the current line. With onlynew set it is left out when its depth, score
// and line are those of the last one (the root stores its first move twice).
static void ShowInfo(int depth, bool onlynew) {
    std::string what = "depth " + std::to_string(depth) + " score " + ScoreText(MainEvalu);
    std::string pv;
    for (int i = 0; i < validlen; i++) pv += " " + UciMoveText(MainLine[i]);
    if (onlynew && what + pv == lastinfo) return;
    lastinfo = what + pv;
    int64_t ms = ElapsedMs();
    uint64_t nodes = NodeCount64(Nodes);
    std::string text = "info " + what + " nodes " + std::to_string(nodes);
    if (ms > 0) text += " nps " + std::to_string(nodes * 1000 / uint64_t(ms));
    text += " time " + std::to_string(ms);
    if (!pv.empty()) text += " pv" + pv;
    UciSend(text);
}

// Hook: a new line at the root; the board stands in the root position.
static void ShowBestLine(const LINETYPE&, MAXTYPE) {
    validlen = LegalPrefix(MainLine.data(), LINELENGTH);
    lastdepth = 0; // the line is of this iteration
    ShowInfo(MaxDepth, true);
}

// Hook: a root move is tried. The first one of an iteration reports the one before.
static void NoteRootMove(const char*) {
    if (MaxDepth == iterdepth) return;
    if (iterdepth > 0 && validlen > 0) ShowInfo(iterdepth, false);
    if (iterdepth > 0 && UciSeconds() - hardstart >= sharetime) { // no new iteration
        stopsearch = true;
        lastdepth = iterdepth;
    }
    iterdepth = MaxDepth;
}

static void PonderHit() {
    if (!pondering) return;
    pondering = false;
    released = !golimits.infinite; // "go ponder infinite" still waits for stop
    // Our clock runs from now: the allowance starts now, and so does the search's timer.
    StartLimits();
    InitTime(&ChessClock);
    StartTime(&ChessClock);
}

// Takes the next line while the engine searches (or waits for stop/ponderhit).
static void TakeSearchLine() {
    std::string line;
    if (!UciPeekLine(&line, false)) return;
    switch (ParseCommand(line, nullptr, false)) {
        case cmdposition:
        case cmdgo:
        case cmdnewgame: // the other side moved on without stop: end here, the line waits
            stopsearch = released = true;
            return;
        case cmdstop:
            UciDropLine();
            stopsearch = released = true;
            return;
        case cmdponderhit:
            UciDropLine();
            PonderHit();
            return;
        default: // quit, isready, setoption, garbage, ...: as at any time
            UciDropLine();
            UciCommand(line);
            if (UciQuit) stopsearch = released = true;
            return;
    }
}

// Hook: after every move the search tried. Cheap unless something is due.
static void SearchPoll() {
    if (golimits.nodes > 0 && NodeCount64(Nodes) >= uint64_t(golimits.nodes)) stopsearch = true;
    uint64_t block = NodeCount64(Nodes) / HARDCHECKNODES;
    if (hardlimit >= 0 && block != checkblock) {
        checkblock = block;
        double spent = UciSeconds() - hardstart;
        if (spent >= hardlimit) stopsearch = true;
        // Past the last resort the clock would fall: the first iteration ends too (the
        // search keeps it going only while it thinks about its own move).
        if (abortlimit >= 0 && spent >= abortlimit) Analysis = 0;
    }
    if (Depth == 0 && MainEvalu > alphawindow && UciSeconds() - hardstart >= 1.5 * sharetime)
        stopsearch = true; // after a root move
    if (UciPending()) {
        TakeSearchLine();
    } else if (!released && UciInputEnded()) {
        // A search that waits for stop would never end: nobody is left to send it.
        UciQuit = stopsearch = released = true;
    }
    // Set again at every poll: the search clears it during its first iteration.
    if (stopsearch) SkipSearch = 1;
}

static void WaitForRelease() {
    std::string line;
    while (!released) {
        if (!UciPeekLine(&line, true)) {
            UciQuit = true;
            return;
        }
        TakeSearchLine();
    }
}

static bool BookMove(MOVETYPE* best) {
    if (!OwnBook || UseLib <= 0 || MoveNo >= UseLib) return false;
    if (golimits.infinite || golimits.depth || golimits.nodes || golimits.mate) return false;
    if (!EnsureBook()) return false;
    CalcLibNo();
    if (LibNo <= 0) return false;
    Depth = 0;
    int16_t found = FindOpeningMove();
    Depth = -1;
    if (!found) return false;
    *best = MainLine[0];
    UciInfo("book move " + UciMoveText(*best));
    // Also as an ordinary line: a go must be answered with one before its bestmove.
    UciSend("info depth 1 score cp 0 nodes 0 time " + std::to_string(ElapsedMs()) + " pv " +
            UciMoveText(*best));
    return true;
}

static void RunFindMove(int maxlevel) {
    iterdepth = lastdepth = 0;
    validlen = 0;
    Depth = 0;
    FindMove(maxlevel);
}

static void Search(MOVETYPE* best, MOVETYPE* ponder) {
    SEARCHHOOKS saved = SearchHooks;
    SearchHooks = {SearchPoll, ShowBestLine, nullptr, NoteRootMove};
    Analysis = 1;
    SingleStep = 0;
    int maxlevel = MAXPLY;
    if (golimits.mate) {
        Level = matesearch;
        maxlevel = std::min(2 * golimits.mate - 1, MAXPLY);
    } else {
        Level = golimits.infinite || golimits.ponder ? infinite
                : golimits.depth                     ? plysearch
                                                     : normal;
        if (golimits.depth) maxlevel = golimits.depth;
    }
    RunFindMove(maxlevel);
    if (Level == matesearch && MainLine[0].movpiece == empty) {
        UciInfo("no mate in " + std::to_string(golimits.mate) + " found");
        Level = normal;
        RunFindMove(1);
    }
    validlen = LegalPrefix(MainLine.data(), LINELENGTH);
    ShowInfo(lastdepth > 0 ? lastdepth : MaxDepth, false);
    if (validlen == 0) CountLegalMoves(best); // the search always finds one; kept safe
    Depth = -1;
    if (validlen > 0) *best = MainLine[0];
    if (validlen > 1) *ponder = MainLine[1];
    SearchHooks = saved;
}

void RunGo(const GOLIMITS& go) {
    if (go.perft >= 0) return RunPerft(go.perft);
    golimits = go;
    rootside = Player;
    pondering = go.ponder;
    released = !(go.infinite || go.ponder);
    stopsearch = false;
    checkblock = 0;
    lastinfo.clear();
    gostart = UciSeconds();
    if (pondering) {
        WantedTime = sharetime = NOTIMELIMIT;
        hardlimit = abortlimit = -1;
    } else {
        StartLimits();
    }
    MOVETYPE best = ZeroMove, ponder = ZeroMove;
    if (CountLegalMoves() == 0) {
        bool check = Attacks(Opponent, PieceTab[Player][0].isquare);
        UciSend(std::string("info depth 0 score ") + (check ? "mate 0" : "cp 0"));
    } else if (!BookMove(&best)) {
        Search(&best, &ponder);
    }
    WaitForRelease();
    if (UciQuit) return;
    std::string answer = "bestmove " + UciMoveText(best);
    if (ponder.movpiece != empty) answer += " ponder " + UciMoveText(ponder);
    UciSend(answer);
}

// ---------------------------------------------------------------------------------------
// Perft.
// ---------------------------------------------------------------------------------------

// A count this shallow runs without looking at the input (it takes a few milliseconds at
// most), so its lines come out whole; a deeper one looks after every subtree.
static constexpr int PERFTPOLLDEPTH = 3;

static uint64_t StoppablePerft(int depth);

// Counts the paths of depth plies as Perft does, handing each legal move and its count
// to after, and after each subtree takes a line that has come meanwhile (stop, quit,
// isready, ...). Once stopsearch is set it ends, answering the sum of the moves handed on.
template <class AFTERMOVE> static uint64_t EachLegalMove(int depth, AFTERMOVE after) {
    MOVETYPE list[MAXMOVES + 1];
    uint64_t total = 0;
    Depth++; // MovTab[Depth] is the move, MovTab[Depth - 1] the last one played
    int n = ListMoves(list);
    for (int i = 1; i <= n && !stopsearch; i++) {
        const MOVETYPE& m = list[i];
        if (IllegalMove(m)) continue;
        uint64_t count = 1;
        if (depth > 1) {
            MovTab[Depth] = m;
            Perform(m, 0);
            SwapSides();
            count = depth - 1 <= PERFTPOLLDEPTH ? Perft(depth - 1) : StoppablePerft(depth - 1);
            SwapSides();
            Perform(m, 1);
        }
        if (depth > PERFTPOLLDEPTH && UciPending()) TakeSearchLine();
        if (stopsearch) break; // this move's count may be short
        after(m, count);
        total += count;
    }
    Depth--;
    return total;
}

static uint64_t StoppablePerft(int depth) {
    return EachLegalMove(depth, [](const MOVETYPE&, uint64_t) {});
}

void RunPerft(int depth) {
    stopsearch = false;
    uint64_t total = depth == 0;
    if (depth > 0)
        total = EachLegalMove(depth, [](const MOVETYPE& m, uint64_t count) {
            UciSend(UciMoveText(m) + ": " + std::to_string(count));
        });
    if (UciQuit) return;
    if (stopsearch) UciInfo("perft stopped; the moves above are counted, the others are not");
    UciSend("");
    UciSend("Nodes searched: " + std::to_string(total));
}