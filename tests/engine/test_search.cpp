// The search: results at the root, its modes, stopping, and its repeatability.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "helpers.h"
#include "perftdata.h"
#include "engine/clock.h"
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/movestr.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"
#include "engine/search.h"

namespace {

struct SearchTest : ::testing::Test {
    void SetUp() override {
        ResetSearchHooks();
        ResetEngineGlobals();
        Level = plysearch;
        Analysis = 1;
        SingleStep = 1;
        WantedTime = 1.0e6;
        SRand15(1);
    }
    void TearDown() override {
        ResetSearchHooks();
        Depth = -1;
    }
    // Searches the position to at most maxlevel plies and checks that it is left as found.
    void Think(const char* fen, int maxlevel) {
        LoadFen(fen);
        Snapshot before;
        COLORTYPE player = Player;
        Depth = 0;
        FindMove(maxlevel);
        EXPECT_EQ(Depth, 0);
        EXPECT_EQ(Player, player);
        EXPECT_TRUE(before.SameBoardAndLists()) << fen;
        EXPECT_EQ(ComputerThinking, 0);
        Depth = -1;
    }
    static std::string First() { return MoveStr(&MainLine[0]); }
};

TEST_F(SearchTest, RootResults) {
    struct Case {
        const char* fen;
        int maxlevel;
        const char* move;
        int value; // 1 = any value
        int depth; // MaxDepth at the end
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - -", 4, "Ra1-a8", 31872, 1}, // mate in one ends it
        {"7k/8/8/8/8/8/6q1/7K w - -", 6, "Kh1xg2", 1, 1},         // the only legal move
        {"7k/8/8/8/8/8/5PPP/r5K1 w - -", 4, "      ", -32000, 1}, // mated
        {"7k/8/8/8/8/8/5q2/7K w - -", 4, "      ", 0, 1},         // stalemate
        {"4k3/8/8/8/8/8/3q4/3QK3 w - -", 3, "Qd1xd2", 1, 3},      // take the queen
    };
    for (const Case& c : cases) {
        Think(c.fen, c.maxlevel);
        EXPECT_EQ(First(), c.move) << c.fen;
        if (c.value != 1) {
            EXPECT_EQ(MainEvalu, c.value) << c.fen;
        }
        EXPECT_EQ(MaxDepth, c.depth) << c.fen;
    }
}

std::vector<int> depthsSeen;
void RecordDepth(const char* text) {
    int d = std::stoi(text);
    if (depthsSeen.empty() || depthsSeen.back() != d) depthsSeen.push_back(d);
}

TEST_F(SearchTest, MateSearchRunsOddDepthsAndKeepsOnlyMates) {
    SearchHooks.rootmove = RecordDepth;
    Level = matesearch;
    depthsSeen.clear();
    Think("8/8/4k3/8/8/3K4/8/R7 w - -", 5); // no mate within three moves
    EXPECT_EQ(depthsSeen, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(MainLine[0].movpiece, empty);
    depthsSeen.clear();
    Think("6k1/5ppp/8/8/8/8/8/R5K1 w - -", 5);
    EXPECT_EQ(depthsSeen, (std::vector<int>{1}));
    EXPECT_EQ(First(), "Ra1-a8");
    EXPECT_EQ(MainEvalu, 31872);
}

// The panel's hooks hear from the search only while the program thinks about its own
// move: the root move text, each new best line, and once at the end the nodes counted.
TEST_F(SearchTest, RootMoveTextAndBestLineReachTheHooks) {
    static std::vector<std::string> texts;
    static int lines, nodecalls;
    static uint32_t nodesshown;
    SearchHooks.rootmove = [](const char* text) { texts.push_back(text); };
    SearchHooks.bestline = [](const LINETYPE& line, MAXTYPE) {
        lines += line[0].movpiece != empty;
    };
    SearchHooks.nodes = [](const NODEVAL& nodes, double) {
        nodecalls++;
        nodesshown = NodeCount(nodes);
    };
    for (int16_t analysis : {1, 0}) {
        texts.clear();
        lines = nodecalls = 0;
        Analysis = analysis;
        Think(StartFen, 1);
        if (!analysis) {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(lines, 0);
            EXPECT_EQ(nodecalls, 0);
            continue;
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "1       Pe2-e3");
        EXPECT_EQ(texts.size(), 20u);
        EXPECT_GT(lines, 0);
        EXPECT_EQ(nodecalls, 1);
        EXPECT_EQ(nodesshown, NodeCount(Nodes));
    }
}

TEST_F(SearchTest, OverBudgetStillCompletesTheFirstIteration) {
    SingleStep = 0;
    WantedTime = 0.0;
    Think(StartFen, 10);
    EXPECT_EQ(MaxDepth, 1);
    EXPECT_NE(MainLine[0].movpiece, empty);
    EXPECT_EQ(LegalMoves, 20);
}

// The root of the first iteration shows every move in the order the phases produce
// them: captures by victim (the piece list's order) then attacker, castling long before
// short, quiet moves from the end of the list (the pawn first, the king last), and en
// passant at the very end. The pawn on d5 just moved: no recapture target there.
TEST_F(SearchTest, RootMovesComeInPhaseOrder) {
    static std::vector<std::string> order;
    order.clear();
    SearchHooks.rootmove = [](const char* text) {
        std::string move(text + 7);
        order.push_back(move.substr(move.find_first_not_of(' ')));
    };
    Think("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6", 1);
    std::vector<std::string> expected = {"Rh1xh8", "Ra1xa8", "O-O-O ", "O-O   ", "Pe5-e6", "Rh1-h2",
                                         "Rh1-h3", "Rh1-h4", "Rh1-h5", "Rh1-h6", "Rh1-h7", "Rh1-g1",
                                         "Rh1-f1", "Ra1-a2", "Ra1-a3", "Ra1-a4", "Ra1-a5", "Ra1-a6",
                                         "Ra1-a7", "Ra1-b1", "Ra1-c1", "Ra1-d1", "Ke1-d2", "Ke1-f2",
                                         "Ke1-e2", "Ke1-d1", "Ke1-f1", "Pe5-d6"};
    EXPECT_EQ(order, expected);
}

// A move as the root lists hold it: squares, moving piece (the promoted one) and spe.
std::string RootMoveText(const MOVETYPE& m) {
    return Coord(m) + PieceLetter[m.movpiece] + char('0' + m.spe);
}

// The moves the search tried at the root, one list per root search: the poll runs after
// every move that was made and taken back, and LegalMoves has just counted it. Two
// repeats belong to the search and are left out: a move that beat the null window is
// searched again at once (never the first move, which has the full window); and the
// previous iteration's principal move, tried first, is told apart from later phases' moves
// only through the root's current best line, so once another move has become the best,
// its own phase tries it once more.
std::vector<std::vector<std::string>> rootlists;
std::vector<int> pvrepeats;
void RecordRootMove() {
    if (Depth != 0) return;
    if (LegalMoves == 1) {
        rootlists.emplace_back();
        pvrepeats.push_back(0);
    }
    std::vector<std::string>& tried = rootlists.back();
    const MOVETYPE& m = MovTab[0];
    std::string move = RootMoveText(m);
    if (tried.size() >= 2 && tried.back() == move) return;
    if (tried.size() >= 2 && tried.front() == move && !EqMove(MainLine[0], m) &&
        pvrepeats.back()++ == 0)
        return;
    tried.push_back(move);
}

// The legal moves by the game-level generator and the legality test, as RootMoveText
// writes them, sorted.
std::vector<std::string> LegalRootMoves() {
    MOVETYPE list[MAXMOVES + 1];
    Depth++;
    int n = ListMoves(list);
    Depth--;
    std::vector<std::string> moves;
    for (int i = 1; i <= n; i++)
        if (!IllegalMove(list[i])) moves.push_back(RootMoveText(list[i]));
    std::sort(moves.begin(), moves.end());
    return moves;
}

// All phases of the search's generator together (principal move, recaptures, killers,
// captures, castling, quiet moves, en passant) try exactly the legal moves, each once, in
// every iteration: on the perft positions and after the first legal move of each, where
// the recapture phase has a target.
TEST_F(SearchTest, RootTriesEveryLegalMoveOnce) {
    SearchHooks.poll = RecordRootMove;
    for (const PerftCase& c : ReadPerftData()) {
        for (int after = 0; after < 2; after++) {
            SCOPED_TRACE(c.name + (after ? " after its first move" : ""));
            LoadFen(c.fen);
            if (after) {
                Depth++;
                InitMovGen();
                for (MovGen(); Next.movpiece != empty && IllegalMove(Next);) MovGen();
                Depth--;
                if (Next.movpiece == empty) continue;
                GameMove(Next);
            }
            std::vector<std::string> legal = LegalRootMoves();
            rootlists.clear();
            pvrepeats.clear();
            Depth = 0;
            FindMove(3);
            Depth = -1;
            EXPECT_EQ(rootlists.empty(), legal.empty());
            for (std::vector<std::string>& tried : rootlists) {
                std::sort(tried.begin(), tried.end());
                EXPECT_EQ(tried, legal);
            }
            for (int repeats : pvrepeats) EXPECT_LE(repeats, 1);
        }
    }
}

// A stop in the middle of a root move keeps the line of the root moves finished before it.
// The poll counts finished root moves of the third iteration and stops inside the next one.
int rootmovesdone;
LINETYPE lastshown;
MAXTYPE lastshownvalue;
void StopInsideFourthRootMove() {
    if (MaxDepth != 3) return;
    if (Depth == 0) {
        rootmovesdone++;
    } else if (rootmovesdone == 3) {
        SkipSearch = 1;
    }
}
void RememberShownLine(const LINETYPE& line, MAXTYPE value) {
    lastshown = line;
    lastshownvalue = value;
}

TEST_F(SearchTest, StopUnwindsAndKeepsTheLastCompletedLine) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";
    SearchHooks.poll = StopInsideFourthRootMove;
    SearchHooks.bestline = RememberShownLine;
    rootmovesdone = 0;
    lastshown = {};
    Think(fen, 4); // a stop that never came would end after iteration 4 and fail below
    EXPECT_EQ(MaxDepth, 3);
    EXPECT_EQ(SkipSearch, 1);
    EXPECT_EQ(rootmovesdone, 3);
    ASSERT_NE(MainLine[0].movpiece, empty);
    for (int d = 0; d < LINELENGTH; d++) {
        EXPECT_TRUE(EqMove(MainLine[d], lastshown[d])) << d;
        if (MainLine[d].movpiece == empty) break;
    }
    EXPECT_EQ(MainEvalu, lastshownvalue);
    LoadFen(fen);
    Depth = 0;
    EXPECT_TRUE(KillMovGen(MainLine[0]));
    EXPECT_FALSE(IllegalMove(MainLine[0]));
}

// The same searches before and after re-initialising the engine's tables give the same
// nodes and lines: nothing of one search leaks into the next. The second round runs in
// the other order, so each search follows a different one than before.
TEST_F(SearchTest, SameSearchesGiveTheSameNodes) {
    const char* fens[] = {StartFen, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
                          "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq -"};
    const int n = int(std::size(fens));
    uint32_t nodes[2][4];
    std::string lines[2][4];
    for (int round = 0; round < 2; round++) {
        if (round == 1) {
            CalcAttackTab();
            std::memset(PVTable, 0, sizeof PVTable);
        }
        for (int k = 0; k < n; k++) {
            int i = round == 0 ? k : n - 1 - k;
            SRand15(1);
            Think(fens[i], 4);
            nodes[round][i] = NodeCount(Nodes);
            for (int d = 0; d < LINELENGTH && MainLine[d].movpiece != empty; d++)
                lines[round][i] += std::string(MoveStr(&MainLine[d])) + " ";
        }
    }
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(nodes[0][i], nodes[1][i]) << fens[i];
        EXPECT_EQ(lines[0][i], lines[1][i]) << fens[i];
        EXPECT_GT(nodes[0][i], 0u);
    }
}

// Fixed searches and what they count. Every step of the search shows in these figures
// (move order, killers, pruning near the horizon, the extensions, the null windows and
// their re-searches, the +8 on the principal variation), so a change of any of them
// shows here; a deliberate change of search behaviour updates them, and says so.
TEST_F(SearchTest, FixedSearchesKeepTheirNodeCounts) {
    struct Case {
        const char* fen;
        int maxlevel;
        uint32_t nodes;
        int value;
        const char* line;
    } cases[] = {
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -", 4, 16934, 6,
         "Pd2-d4 Ng8-f6 Bc1-g5 Bf8-b4 Ke1-e2 "},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 22557, -19,
         "Rb4-c4 Rh5-e5 Rc4xf4 Kh4-g3 Rf4-f7 Kg3xg2 Rf7xc7 Re5xe2 "},
        {"4k3/1P6/8/8/8/8/6p1/4K3 w - -", 5, 31630, 2297,
         "Qb7-b8 Ke8-d7 Qb8-b7 Kd7-e6 Qb7xg2 Ke6-e5 Ke1-d2 "},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 3, 19425, -1261,
         "Pc4-c5 Qa3xb4 Ra1-b1 Bb6xc5 Pd2-d4 Pg7xh6 Pd4xc5 Qb4xc5 Nf3-d4 Nf6xe4 Rb1xb2 Ra8xa7 "},
        {"rnbqkbnr/ppp1pppp/8/8/3pP3/5N2/PPPP1PPP/RNBQKB1R b KQkq e3", 3, 2461, 7,
         "Ng8-f6 Nf3-g5 Nf6-g4 "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 3, 1425, 2436, "Rh1xh8 Ke8-d7 O-O-O  Kd7-e6 "},
    };
    for (const Case& c : cases) {
        SRand15(1);
        Think(c.fen, c.maxlevel);
        std::string line;
        for (int d = 0; d < LINELENGTH && MainLine[d].movpiece != empty; d++)
            line += std::string(MoveStr(&MainLine[d])) + " ";
        EXPECT_EQ(NodeCount(Nodes), c.nodes) << c.fen;
        EXPECT_EQ(MainEvalu, c.value) << c.fen;
        EXPECT_EQ(line, c.line) << c.fen;
    }
}

// Every root move failing below the aspiration bound is searched again below it: the
// first iteration misses a mate in one that the second finds after every White move.
TEST_F(SearchTest, FailLowSearchesTheRootAgainBelowTheWindow) {
    static std::vector<std::string> second;
    second.clear();
    SearchHooks.rootmove = [](const char* text) {
        if (std::stoi(text) == 2) second.push_back(text);
    };
    Think("7k/6pp/8/8/8/5p1q/N4P1P/RN4K1 w - -", 6);
    EXPECT_EQ(MaxDepth, 2);
    EXPECT_EQ(MainEvalu, -(32000 - 2 * 128));
    ASSERT_NE(MainLine[0].movpiece, empty);
    EXPECT_EQ(std::string(MoveStr(&MainLine[1])), "Qh3-g2");
    // The root moves of the second iteration are shown twice: the search and the re-search.
    ASSERT_EQ(second.size() % 2, 0u);
    ASSERT_FALSE(second.empty());
    std::vector<std::string> half(second.begin(), second.begin() + second.size() / 2);
    std::vector<std::string> rest(second.begin() + second.size() / 2, second.end());
    EXPECT_EQ(half, rest);
}

// Far behind, White keeps checking; the search sees the position come back four plies
// later, scores that as a draw and takes the perpetual check.
TEST_F(SearchTest, RepetitionInsideTheSearchScoresADraw) {
    Think("4Q3/6pk/8/8/8/7K/8/qq6 w - -", 4);
    EXPECT_EQ(First(), "Qe8-h5");
    EXPECT_LT(MainEvalu, 64);
    EXPECT_GT(MainEvalu, -64);
}

// Stop at every poll: in the first iteration of the program's own thinking it is
// ignored, so that a move is always found; when thinking on the opponent's time it acts
// at once.
int stops;
void StopAlways() {
    stops++;
    SkipSearch = 1;
}

TEST_F(SearchTest, FirstIterationOfOwnThinkingIgnoresStop) {
    SingleStep = 1;
    Think(StartFen, 1);
    std::string whole = First();
    struct Case {
        int16_t analysis;
        int maxdepth;
        int legalmoves;
    } cases[] = {{1, 2, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SearchHooks.poll = StopAlways;
        stops = 0;
        Analysis = c.analysis;
        SRand15(1);
        Think(StartFen, 10);
        EXPECT_EQ(MaxDepth, c.maxdepth) << c.analysis;
        EXPECT_EQ(LegalMoves, c.legalmoves) << c.analysis;
        EXPECT_EQ(SkipSearch, 1);
        EXPECT_GT(stops, 0);
        ASSERT_NE(MainLine[0].movpiece, empty);
        if (c.analysis) {
            EXPECT_EQ(First(), whole);
        }
    }
}

// A clock that moves on a second at every reading.
int16_t fakeseconds;
void TickingClock(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100) {
    int t = fakeseconds++;
    *hour = int16_t(t / 3600);
    *minute = int16_t(t / 60 % 60);
    *second = int16_t(t % 60);
    *sec100 = 0;
}

// Over its time the search stops after the first iteration, unless SingleStep is set or
// it thinks on the opponent's time; then only the depth limit ends it.
TEST_F(SearchTest, TimeAllowanceAndSingleStep) {
    struct Case {
        int16_t singlestep, analysis;
        int maxdepth;
    } cases[] = {{0, 1, 1}, {1, 1, 3}, {0, 0, 3}};
    SetTimeSource(TickingClock);
    for (const Case& c : cases) {
        fakeseconds = 0;
        SingleStep = c.singlestep;
        Analysis = c.analysis;
        WantedTime = 2.0;
        Think("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -", 3);
        EXPECT_EQ(MaxDepth, c.maxdepth) << c.singlestep << c.analysis;
        EXPECT_EQ(SkipSearch, 0);
    }
    SetTimeSource(nullptr);
}

} // namespace
