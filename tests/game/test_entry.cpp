// Move entry on the window: checking the user's two squares, entering moves with their
// clock and move line, the comment on the new position, and the hint.
#include "tests/game/gamewindow.h"

#include "engine/movgen.h"
#include "game/entry.h"

namespace {

using Entry = GameWindowTest;

const char* const AfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

TEST_F(Entry, RejectedMovesChangeNothing) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        const char* text;
    };
    const Case cases[] = {
        {StartFen, "e2", "e5", "IMPOSSIBLE MOVE "},
        {StartFen, "e3", "e4", "IMPOSSIBLE MOVE "}, // no piece there
        {StartFen, "e7", "e5", "IMPOSSIBLE MOVE "}, // not the side to move
        // The bishop on d2 is pinned against the king by the bishop on b4.
        {"rnbqk1nr/pppp1ppp/8/4p3/1b1P4/8/PPPBPPPP/RN1QKBNR w KQkq - 0 1", "d2", "e3",
         "ILLEGAL MOVE "},
        // The king may not step into the rook's file.
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1", "d1", "ILLEGAL MOVE "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        Position(c.fen);
        Snapshot before;
        MOVETYPE last = MovTab[-1];
        int16_t depth = Depth, moveno = MoveNo;
        EXPECT_EQ(MoveCheck(Sq(c.from), Sq(c.to)), 0);
        EXPECT_EQ(MessageText(), c.text);
        EXPECT_TRUE(before.SameBoardAndLists());
        EXPECT_EQ(Depth, depth);
        EXPECT_EQ(MoveNo, moveno);
        EXPECT_TRUE(EqMove(MovTab[-1], last));
        EXPECT_EQ(Running, 0);
    }
}

TEST_F(Entry, AnAcceptedMoveIsEnteredTimedAndStored) {
    Position(StartFen);
    MOVETYPE before = MovTab[-1];
    FakeTimeOfDay::Set(12, 0, 0, 0);
    StartChessTime(white);
    FakeTimeOfDay::Set(12, 1, 5, 30); // White thinks 65.3 s
    ASSERT_EQ(MoveCheck(Sq("e2"), Sq("e4")), 1);
    EXPECT_TRUE(EqMove(MovTab[-1], Move("e2", "e4", pawn)));
    EXPECT_TRUE(EqMove(MovTab[-2], before));
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(Board[Sq("e4")].piece, pawn);
    EXPECT_EQ(Display[Sq("e4")].piece, pawn) << "the board is redrawn";
    EXPECT_EQ(window->TInfo->WhiteInfo->GetText(), "01:05.3 001. Pe2-e4");
    EXPECT_NEAR(ChessTime[white].totaltime, 65.3, 1e-9);
    EXPECT_EQ(Running, 1);
    EXPECT_EQ(RunColor, black) << "Black's clock runs now";
    EXPECT_EQ(KillTimer(hWndMain, CLOCKTIMER), TRUE) << "the display timer runs";
    Running = 0;
}

TEST_F(Entry, WhileTheProgramThinksAValidMoveOnlyFillsKeyMove) {
    Position(StartFen);
    Snapshot before;
    ComputerThinking = 1;
    EXPECT_EQ(MoveCheck(Sq("g1"), Sq("f3")), 1);
    ComputerThinking = 0;
    EXPECT_TRUE(EqMove(KeyMove, Move("g1", "f3", knight)));
    EXPECT_TRUE(before.SameBoardAndLists());
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MoveNo, 0);
    EXPECT_EQ(Player, white);
}

TEST_F(Entry, SpecialMovesAreCompletedFromTheGenerator) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        MOVETYPE expected;
    };
    const Case cases[] = {
        // En passant needs the last move, which MoveCheck finds one ply below its own.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", Move("e5", "d6", pawn, empty, 1)},
        // The first promotion the generator lists is to a queen.
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8", Move("a7", "b8", queen, rook, 1)},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", Move("e1", "g1", king, empty, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        Position(c.fen);
        ASSERT_EQ(MoveCheck(Sq(c.from), Sq(c.to)), 1);
        EXPECT_TRUE(EqMove(MovTab[-1], c.expected)) << Coord(MovTab[-1]);
        StopChessTime();
    }
    EXPECT_EQ(Board[Sq("f1")].piece, rook) << "castling moved the rook";
}

TEST_F(Entry, TheCommentNamesMateStalemateAndCheck) {
    struct Case {
        const char* fen;
        const char* message;
        const char* end; // "" when the game goes on
    };
    const Case cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "", "CHECK MATE"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "", "STALE MATE"},
        {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", "", ""},
        {"4k3/8/8/8/8/8/8/4R1K1 b - - 0 1", "CHECK", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        Position(c.fen);
        GameOver = 0;
        EndGameMessage[0] = 0;
        Message("old text");
        PrintComment();
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_STREQ(EndGameMessage, c.end);
        EXPECT_EQ(GameOver, c.end[0] != 0);
    }
}

// Rooks and kings shuffle: White Ra1-b1-a1, Black Kh8-g8-h8, then Ra1-a8 mates.
void ShuffleThenMate(int plies) {
    LoadFen("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    MoveNo = 0;
    InitChessTime();
    InitDisplay();
    const char* cycle[4] = {"a1b1", "h8g8", "b1a1", "g8h8"};
    std::string moves;
    for (int i = 0; i < plies; i++) moves += std::string(cycle[i % 4]) + " ";
    GameMoves(moves.c_str());
}

TEST_F(Entry, TheFiftyMoveRuleReplacesTheMateText) {
    // After 100 reversible plies the mate makes the count 101: the rule's text replaces
    // the mate's. After 96 the count is 97 and the mate stands.
    for (auto [plies, end] : {std::pair{100, "50 MOVE RULE"}, std::pair{96, "CHECK MATE"}}) {
        SCOPED_TRACE(plies);
        ShuffleThenMate(plies);
        GameOver = 0;
        ASSERT_EQ(MoveCheck(Sq("a1"), Sq("a8")), 1);
        EXPECT_STREQ(EndGameMessage, end);
        EXPECT_EQ(GameOver, 1);
        StopChessTime();
    }
}

TEST_F(Entry, TheProgramAnnouncesMatesAndResignsWithinItsBounds) {
    struct Case {
        int hintevalu;
        const char* fen; // the program has just moved; the other side is to move
        const char* message;
        const char* end;
    };
    const char* const WhiteMoved = AfterE4;
    const char* const BlackMoved = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1";
    const Case cases[] = {
        {32000 - 3 * 128, WhiteMoved, "Mate in 1 Move!", ""},
        {32000 - 5 * 128, WhiteMoved, "Mate in 2 Moves", ""},
        {29824, WhiteMoved, "Mate in 8 Moves", ""},
        {29823, WhiteMoved, "", ""},
        {-2176, WhiteMoved, "", ""},
        {-2177, WhiteMoved, "", " WHITE RESIGNS"},
        {-2177, BlackMoved, "", " BLACK RESIGNS "},
        {-25499, BlackMoved, "", " BLACK RESIGNS "},
        {-25500, BlackMoved, "", ""}, // it sees itself mated: no resignation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hintevalu);
        Position(c.fen);
        GameOver = 0;
        EndGameMessage[0] = 0;
        HintEvalu = MAXTYPE(c.hintevalu);
        PrintComment();
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_STREQ(EndGameMessage, c.end);
    }
    HintEvalu = 0;
}

TEST_F(Entry, UsersMoveClearsTheHintSoThereIsNoAnnouncement) {
    Position(StartFen);
    HintLine[0] = Move("d2", "d4", pawn);
    HintEvalu = 32000 - 3 * 128;
    ASSERT_EQ(MoveCheck(Sq("e2"), Sq("e4")), 1);
    EXPECT_EQ(HintLine[0].movpiece, empty);
    EXPECT_EQ(MessageText(), "");
    StopChessTime();
}

// The hint's pauses, as the tick counter sees them: the message line and the drawn
// board at each pause.
struct Pause {
    std::string message;
    PIECETYPE onF3;
};
std::vector<Pause>* pauses;
long ticks;
long HintTicks() {
    if (pauses->empty() || pauses->back().message != TInfo->Message->GetText())
        pauses->push_back({TInfo->Message->GetText(), Display[Sq("f3")].piece});
    return ticks++;
}

TEST_F(Entry, ShowHintPlaysTheWholeLineAndTakesItBack) {
    Position(StartFen);
    HintLine[0] = Move("e2", "e4", pawn);
    HintLine[1] = Move("e7", "e5", pawn);
    HintLine[2] = Move("g1", "f3", knight);
    HintLine[3] = ZeroMove;
    Snapshot before;
    std::vector<Pause> seen;
    pauses = &seen;
    ticks = 0;
    SetTickSource(HintTicks);
    ShowHint();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, "Pe2-e4 ");
    EXPECT_EQ(seen[1].message, "Pe2-e4 Pe7-e5 ");
    EXPECT_EQ(seen[2].message, "Pe2-e4 Pe7-e5 Ng1-f3 ");
    EXPECT_EQ(seen[1].onF3, empty);
    EXPECT_EQ(seen[2].onF3, knight) << "the board shows each move during its pause";
    EXPECT_EQ(ticks, 3 * 13) << "three pauses of 12 ticks";
    EXPECT_EQ(MessageText(), "Pe2-e4 Pe7-e5 Ng1-f3 ");
    EXPECT_TRUE(before.SameBoardAndLists());
    EXPECT_EQ(Display[Sq("f3")].piece, empty);
    EXPECT_EQ(Display[Sq("g1")].piece, knight);
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MoveNo, 0);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(Opponent, black);
    EXPECT_EQ(ProgramColor, white);
}

} // namespace
