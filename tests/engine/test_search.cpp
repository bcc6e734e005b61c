// The search: results at the root, its modes, stopping, and its repeatability.
#include <string>
#include <vector>

#include "helpers.h"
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
        for (int p = 0; p < 7; p++) PieceValue[p] = InitialPieceValue[p];
        Level = plysearch;
        Analysis = 1;
        Opan = 0;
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

TEST_F(SearchTest, RootMoveTextAndBestLineReachTheHooks) {
    static std::vector<std::string> texts;
    static int lines;
    texts.clear();
    lines = 0;
    SearchHooks.rootmove = [](const char* text) { texts.push_back(text); };
    SearchHooks.bestline = [](const LINETYPE& line, MAXTYPE) {
        lines += line[0].movpiece != empty;
    };
    Think(StartFen, 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "1       Pe2-e3");
    EXPECT_GT(lines, 0);
}

TEST_F(SearchTest, OverBudgetStillCompletesTheFirstIteration) {
    SingleStep = 0;
    WantedTime = 0.0;
    Think(StartFen, 10);
    EXPECT_EQ(MaxDepth, 1);
    EXPECT_NE(MainLine[0].movpiece, empty);
    EXPECT_EQ(LegalMoves, 20);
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

TEST_F(SearchTest, SameSearchesGiveTheSameNodes) {
    const char* fens[] = {StartFen, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -"};
    std::vector<uint32_t> first, second;
    std::vector<std::string> lines;
    for (int round = 0; round < 2; round++) {
        for (const char* fen : fens) {
            SRand15(1);
            Think(fen, 4);
            (round == 0 ? first : second).push_back(NodeCount(Nodes));
            if (round == 0)
                lines.push_back(First());
            else
                EXPECT_EQ(First(), lines[second.size() - 1]) << fen;
        }
    }
    EXPECT_EQ(first, second);
}

} // namespace
