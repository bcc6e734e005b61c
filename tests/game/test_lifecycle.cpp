// The game's lifecycle: a new game, a new start position, undo and redo, and start-up's
// opening library report.
#include "tests/game/gamewindow.h"

#include <cstring>

#include "engine/evalu.h"
#include "engine/nodes.h"
#include "game/book.h"
#include "game/entry.h"
#include "game/talk.h"

namespace {

using Lifecycle = GameWindowTest;

// Leaves traces of a finished game everywhere NewGame must reset.
void DirtyTheGame() {
    // Black is to move and plays a king move, so the side to move, the record and the board all
    // differ from a new game.
    LoadFen("4k3/8/8/8/8/8/8/4K2R b K - 0 1");
    GameMoves("e8d8");
    MoveNo = 57;
    ProgramColor = black;
    GameOver = 1;
    SingleStep = 1;
    InLibrary = 1;
    ChessTime[white].totaltime = 100;
    ChessTime[black].totaltime = 200;
    ChessClock.totaltime = 3;
    HintLine[0] = Move("h1", "h8", rook);
    HintEvalu = 500;
    Nodes = {4, 5};
    // NewGame's test reads these same two entries back, so the squares here and there must agree.
    PVTable[white][king][0x44] = 9;
    PVTable[black][pawn][0x10] = -9;
}

TEST_F(Lifecycle, NewGameStartsFromTheStartingPositionWithEverythingReset) {
    // The second round runs without a library, to show that only the book window depends on it and
    // the rest of the reset does not.
    for (bool withBook : {true, false}) {
        SCOPED_TRACE(withBook ? "with book" : "without book");
        ResetOpening(withBook ? QUENDAL_BOOK_FILE : "");
        DirtyTheGame();
        NewGame();

        // A square is 16 * rank + file, both from 0: 0x00 is a1, 0x10 a2, 0x60 a7 and 0x70 a8.
        // Both sides have the same order of pieces from the a-file on.
        const char* const backRank = "RNBQKBNR";
        for (int file = 0; file < 8; file++) {
            EXPECT_EQ(PieceLetter[Board[file].piece], backRank[file]);
            EXPECT_EQ(Board[file].color, white);
            EXPECT_EQ(Board[0x10 + file].piece, pawn);
            EXPECT_EQ(Board[0x10 + file].color, white);
            EXPECT_EQ(Board[0x60 + file].piece, pawn);
            EXPECT_EQ(Board[0x60 + file].color, black);
            EXPECT_EQ(PieceLetter[Board[0x70 + file].piece], backRank[file]);
            EXPECT_EQ(Board[0x70 + file].color, black);
            for (int rank = 2; rank < 6; rank++) EXPECT_EQ(Board[16 * rank + file].piece, empty);
        }
        // Entry 0 of each piece list is the king, on e1 (0x04) and e8 (0x74).
        EXPECT_EQ(PieceTab[white][0].isquare, 0x04);
        EXPECT_EQ(PieceTab[black][0].isquare, 0x74);
        EXPECT_EQ(Player, white);
        EXPECT_EQ(Opponent, black);
        EXPECT_EQ(ProgramColor, white);
        EXPECT_EQ(MoveNo, 0);
        EXPECT_EQ(Depth, -1);
        // An empty moving piece means that no move stands here; the king as content then tells a
        // new game from a set-up position, where the content is empty too.
        EXPECT_EQ(MovTab[-1].movpiece, empty);
        EXPECT_EQ(MovTab[-1].content, king) << "the start marker the book looks for";
        // CalcLibNo searches only while MoveNo is below UseLib, so 200 opens the book and 0 keeps
        // it shut.
        EXPECT_EQ(UseLib, withBook ? 200 : 0);
        EXPECT_EQ(ChessTime[white].totaltime, 0.0);
        EXPECT_EQ(ChessTime[black].totaltime, 0.0);
        EXPECT_EQ(ChessClock.totaltime, 0.0);
        EXPECT_EQ(Running, 0);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(SingleStep, 0);
        EXPECT_EQ(InLibrary, 0);
        EXPECT_EQ(HintLine[0].movpiece, empty);
        EXPECT_EQ(HintEvalu, 0);
        EXPECT_EQ(NodeCount(Nodes), 0u);
        EXPECT_EQ(PVTable[white][king][0x44], 0);
        EXPECT_EQ(PVTable[black][pawn][0x10], 0);
        EXPECT_EQ(TInfo->Color->GetText(), "White");
        EXPECT_EQ(Display[0x04].piece, king) << "the picture is rebuilt from the board";
    }
}

TEST_F(Lifecycle, TheBookIsUsedFromANewGameButNeverFromANewPosition) {
    ResetOpening(QUENDAL_BOOK_FILE);
    NewGame();
    CalcLibNo();
    EXPECT_GT(LibNo, 0);
    // The same starting position, but made the start of a new record (set-up, load).
    ResetNewPos();
    CalcLibNo();
    EXPECT_EQ(LibNo, 0);
    // The failed lookup also closes the window, so later moves of this game do not search again.
    EXPECT_EQ(UseLib, 0);
}

TEST_F(Lifecycle, ResetNewPosKeepsMoveNumberClocksAndSide) {
    LoadFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    GameMoves("e8d8");
    // Set by hand to a number that one played move cannot explain, so a reset that recounted the
    // moves would show.
    MoveNo = 31;
    ChessTime[white].totaltime = 40;
    ChessTime[black].totaltime = 50;
    HintLine[0] = Move("e2", "e4", pawn);
    // Gives the reset a running clock and a display timer to stop.
    StartChessTime(white);
    ResetNewPos();
    EXPECT_EQ(MoveNo, 31);
    EXPECT_EQ(ChessTime[white].totaltime, 40);
    EXPECT_EQ(ChessTime[black].totaltime, 50);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(Depth, -1);
    // The king move is gone from the record although its result stays on the board.
    EXPECT_EQ(MovTab[-1].movpiece, empty);
    EXPECT_EQ(MovTab[-1].content, empty) << "not a game from the starting position";
    EXPECT_EQ(Running, 0);
    EXPECT_EQ(KillTimer(hWndMain, CLOCKTIMER), FALSE) << "no clock display for a stopped clock";
    EXPECT_EQ(HintLine[0].movpiece, empty);
    EXPECT_EQ(PieceTab[black][0].isquare, Sq("d8")) << "the piece lists follow the board";
}

// Enters the user's move from its two squares.
void Play(const char* from, const char* to) {
    // A failed ASSERT leaves only this helper; the calling test goes on. An accepted move also
    // starts the other side's clock, which is why tests that play moves stop it at their end.
    ASSERT_EQ(MoveCheck(Sq(from), Sq(to)), 1) << from << to;
}

// The result of Undo and Redo tells whether another step the same way is possible, not whether
// this one did anything. A step that handles the last move therefore returns false as well.
TEST_F(Lifecycle, UndoAndRedoTellWhetherMoreCanFollow) {
    ResetOpening("");
    NewGame();
    EXPECT_FALSE(Undo()) << "nothing to take back in a new game";
    EXPECT_EQ(Depth, -1);
    EXPECT_FALSE(Redo()) << "nothing to replay";
    EXPECT_EQ(MoveNo, 0);

    Play("e2", "e4");
    Snapshot afterE4;
    EXPECT_FALSE(Undo()) << "the only move taken back";
    EXPECT_EQ(Board[Sq("e2")].piece, pawn);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(MoveNo, 0);
    // The taken-back move stays at MovTab[-1] and only Depth drops below it, from -1 to -2. That
    // is how Redo finds the move again.
    EXPECT_EQ(Depth, -2);
    EXPECT_EQ(TInfo->Color->GetText(), "White");
    EXPECT_FALSE(Redo()) << "the only move replayed";
    EXPECT_TRUE(afterE4.SameBoardAndLists());
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(TInfo->Color->GetText(), "Black");

    Play("e7", "e5");
    Play("g1", "f3");
    // Of e4, e5 and Nf3, the first undo leaves two moves and the second leaves one, so both report
    // that more can be taken back.
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(afterE4.SameBoardAndLists());
    EXPECT_TRUE(Redo()) << "one more taken-back move waits";
    EXPECT_EQ(Board[Sq("e5")].piece, pawn);
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Board[Sq("f3")].piece, knight);
    EXPECT_FALSE(Redo()) << "nothing left: a further redo changes nothing";
    // The count shows that the last Redo played nothing, which its false alone would not.
    EXPECT_EQ(MoveNo, 3);
    StopChessTime();
}

// The hint's value belongs to the position it was found in: taking a move back or
// replaying one must neither announce a mate nor make anyone resign from it.
TEST_F(Lifecycle, UndoAndRedoCommentWithoutTheOldHint) {
    ResetOpening("");
    // Each value would make PrintComment speak up if it survived: 31360 announces a mate in 2, and
    // -3000 lies in the range where the program resigns.
    const struct {
        const char* what;
        MAXTYPE value;
    } cases[] = {{"a mate found", 32000 - 5 * 128}, {"a lost position", -3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        Play("e2", "e4");
        Play("e7", "e5");
        for (bool undo : {true, false}) {
            // Set anew for each direction, because the undo has already cleared the hint by the
            // time the redo runs.
            HintEvalu = c.value;
            HintLine[0] = Move("g1", "f3", knight);
            if (undo)
                Undo();
            else
                Redo();
            EXPECT_EQ(GameOver, 0) << (undo ? "undo" : "redo");
            EXPECT_EQ(MessageText(), "") << (undo ? "undo" : "redo");
            EXPECT_EQ(HintEvalu, 0);
            EXPECT_EQ(HintLine[0].movpiece, empty);
        }
        StopChessTime();
    }
}

TEST_F(Lifecycle, ANewMoveAfterUndoDropsTheTakenBackMoves) {
    ResetOpening("");
    NewGame();
    Play("e2", "e4");
    Play("e7", "e5");
    Play("g1", "f3");
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Undo());
    // After two undos only e4 is left and Black is to move, so this move takes the place of e5.
    Play("d7", "d5");
    EXPECT_TRUE(EqMove(MovTab[-1], Move("d7", "d5", pawn)));
    EXPECT_TRUE(EqMove(MovTab[-2], Move("e2", "e4", pawn)));
    // The entry before e4 is the start of the record. With e5 or Nf3 still kept, e4 would not
    // stand at -2.
    EXPECT_EQ(MovTab[-3].movpiece, empty);
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Board[Sq("e5")].piece, empty);
    EXPECT_EQ(Board[Sq("f3")].piece, empty);
    EXPECT_EQ(MoveNo, 2);
    StopChessTime();
}

TEST_F(Lifecycle, UndoRestartsTheClockOfTheSideThatMoved) {
    ResetOpening("");
    NewGame();
    // The time is set before the move because entering it starts Black's clock at once.
    FakeTimeOfDay::Set(12, 0, 0, 0);
    Play("e2", "e4"); // Black's clock runs from 12:00:00
    FakeTimeOfDay::Set(12, 0, 9, 0);
    Undo();
    // The 9 s that Black had already used stay on Black's clock; the undo does not refund them.
    EXPECT_NEAR(ChessTime[black].totaltime, 9.0, 1e-9);
    EXPECT_EQ(RunColor, white);
    EXPECT_EQ(Running, 1);
    StopChessTime();
}

TEST_F(Lifecycle, StartUpLoadsTheLibraryAndAMissingOneIsShownInABox) {
    StartUp(); // the build tree's library is found beside the executable
    EXPECT_TRUE(boxes.empty());
    // 255 is the first byte of the built book; without a library this byte is 0.
    EXPECT_EQ(Openings[0], 255);
    // The report StartUp installs for a library that cannot be found.
    ResetOpening("");
    // Exactly one box also means one report per failed load. The ASSERT guards the access to
    // boxes[0] below.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot find Openings Library");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].owner, nullptr);
    // The mask 0xF0 picks the icon bits out of the box type, so the choice of buttons does not
    // matter here.
    EXPECT_EQ(boxes[0].type & 0xF0, UINT(MB_ICONSTOP));
    // A new game must still start without a library, with the book window shut.
    NewGame();
    EXPECT_EQ(UseLib, 0);
    QuitProgram();
}

} // namespace
