// The game record: making, taking back and realigning recorded moves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"
#include "game/san.h"
#include "game/small.h"
#include "tests/engine/helpers.h"
#include "tools/mkbook/bookgame.h"

namespace {

// Moves played through the record end up at negative indices of MovTab, the newest at -1, and
// Depth rests at -1 between moves. The tests make moves, undo them with TakeBackMove, which lowers
// Depth, and redo them with MakeMove on the slot above Depth. They then compare MovTab, the board
// and the counters with what was played. Those are globals, so each test of played moves starts
// with BookGameStart. Two short tests at the end check the hint and the node counter on their own.
bool Same(const MOVETYPE& a, const MOVETYPE& b) {
    return EqMove(a, b);
}

const MOVETYPE e2e4 = Move("e2", "e4", pawn), e7e5 = Move("e7", "e5", pawn),
               g1f3 = Move("g1", "f3", knight), d7d5 = Move("d7", "d5", pawn);

TEST(GameRecord, ResetMovesLeavesAnEmptyRecord) {
    BookGameStart();
    PlayRecordMove(e2e4);
    ResetMoves();
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MovTab[-1].movpiece, empty);
    EXPECT_EQ(FiftyMoveCnt(), 0);
    // With no earlier moves the answer is 1, not 0.
    EXPECT_EQ(Repetition(0), 1);
}

TEST(GameRecord, MakeAndTakeBackKeepSidesCountAndDepth) {
    BookGameStart();
    // Taken before the move, so that the comparison after the undo covers the board and the piece
    // lists.
    Snapshot start;
    MovTab[0] = e2e4;
    MakeMove(&MovTab[0]);
    EXPECT_EQ(Depth, 0);
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(Opponent, white);
    EXPECT_EQ(ProgramColor, black);
    EXPECT_EQ(Board[Sq("e4")].piece, pawn);
    TakeBackMove(&MovTab[0]);
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MoveNo, 0);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(ProgramColor, white);
    EXPECT_TRUE(start.SameBoardAndLists());
    EXPECT_TRUE(Same(MovTab[0], e2e4)) << "the record slot is the caller's";
}

TEST(GameRecord, StoredMovesStackBelowMinusOne) {
    BookGameStart();
    for (const MOVETYPE& m : {e2e4, e7e5, g1f3}) PlayRecordMove(m);
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MoveNo, 3);
    EXPECT_TRUE(Same(MovTab[-1], g1f3));
    EXPECT_TRUE(Same(MovTab[-2], e7e5));
    EXPECT_TRUE(Same(MovTab[-3], e2e4));
    EXPECT_EQ(MovTab[-4].movpiece, empty);
    EXPECT_EQ(MovTab[-4].content, king) << "the start marker moves down with the record";
}

TEST(GameRecord, UndoRedoAndANewMoveDropTheRedoTail) {
    BookGameStart();
    for (const MOVETYPE& m : {e2e4, e7e5, g1f3}) PlayRecordMove(m);
    // Depth is -1, so this undoes g1f3; the next call finds Depth at -2 and undoes e7e5, which
    // leaves Depth on e2e4 at -3.
    TakeBackMove(&MovTab[Depth]);
    TakeBackMove(&MovTab[Depth]);
    EXPECT_EQ(Depth, -3);
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(Player, black);
    // The taken-back moves stay above Depth for redo.
    EXPECT_TRUE(Same(MovTab[-2], e7e5));
    EXPECT_TRUE(Same(MovTab[-1], g1f3));
    // Redo plays the slot above Depth, here -2 with e7e5. It is undone again below, so that both
    // moves are redo moves when the record is realigned.
    MakeMove(&MovTab[Depth + 1]);
    EXPECT_EQ(Depth, -2);
    EXPECT_EQ(Board[Sq("e5")].piece, pawn);
    TakeBackMove(&MovTab[Depth]);

    // A different move after two undos: the record moves up by two and the new move
    // follows the last one kept.
    AdjustMoves();
    // The shift takes e2e4 from -3 to -1 and the start marker from -4 to -2, writing over the redo
    // moves.
    EXPECT_EQ(Depth, -1);
    EXPECT_TRUE(Same(MovTab[-1], e2e4));
    EXPECT_EQ(MovTab[-2].content, king);
    MovTab[0] = d7d5;
    MakeMove(&MovTab[0]);
    // Storing moves everything down one slot: the new move from 0 to -1, e2e4 to -2 and the marker
    // to -3.
    StoreMoves();
    EXPECT_TRUE(Same(MovTab[-1], d7d5));
    EXPECT_TRUE(Same(MovTab[-2], e2e4));
    EXPECT_EQ(MovTab[-3].movpiece, empty);
    EXPECT_EQ(MovTab[-3].content, king);
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Player, white);
}

TEST(GameRecord, ALongGameKeepsTheLast103Plies) {
    // A reproducible random game; every ply is checked against the moves played so far.
    BookGameStart();
    SRand15(7);
    std::vector<MOVETYPE> played;
    while (played.size() < 130) {
        MOVETYPE list[MAXMOVES + 1];
        // The list is filled from index 1, and the call returns the number of moves; hence the
        // extra element in the array.
        std::vector<MOVETYPE> moves(list + 1, list + 1 + LegalMoveList(list));
        ASSERT_FALSE(moves.empty()) << "the game ended early; choose another seed";
        MOVETYPE m = moves[Rand15() % moves.size()];
        PlayRecordMove(m);
        played.push_back(m);
        ASSERT_EQ(Depth, -1);
        ASSERT_EQ(MoveNo, static_cast<int>(played.size()));
        // This slot must stay empty even when the record is full, because undo loops stop at an
        // empty movpiece.
        ASSERT_EQ(MovTab[-104].movpiece, empty) << "after ply " << played.size();
        // After ply 5, slots -1 to -5 hold played[4] to played[0]. After ply 130 only the last 103
        // are left, so the first 27 have dropped out.
        size_t kept = std::min<size_t>(played.size(), 103);
        for (size_t k = 1; k <= kept; k++)
            ASSERT_TRUE(Same(MovTab[-static_cast<int>(k)], played[played.size() - k]))
                << "slot -" << k << " after ply " << played.size();
        if (played.size() < 103) {
            EXPECT_EQ(MovTab[-1 - static_cast<int>(kept)].content, king);
        }
        ASSERT_TRUE(BoardConsistent());
    }
}

// Plays "g1f3 g8f6 ..." (quiet moves only) through the record.
void PlayMoves(const std::string& text) {
    // Four characters and a space make a step of 5, and the last move needs no space after it.
    for (size_t at = 0; at + 4 <= text.size(); at += 5) {
        SQUARETYPE from = Sq(text.substr(at, 2).c_str()), to = Sq(text.substr(at + 2, 2).c_str());
        // Both pieces are read from the board as it stands, so each move must be played before the
        // next is built.
        PlayRecordMove({to, from, 0, Board[from].piece, Board[to].piece});
    }
}

// Both kings went away and came back, then 104 plies pushed those moves out of the record:
// castling stays lost at every point that undo and redo reach, and after a new move.
TEST(GameRecord, CastlingLostLongAgoStaysLostThroughUndoAndRedo) {
    BookGameStart();
    std::string moves = "g1f3 g8f6 g2g3 g7g6 f1g2 f8g7 e1f1 e8f8 f1e1 f8e8";
    // 26 rounds of 4 plies add 104 to the 10 above, which gives 114. The leading space keeps the
    // step of 5.
    for (int i = 0; i < 26; i++) moves += " b1c3 b8c6 c3b1 c6b8";
    PlayMoves(moves);
    ASSERT_EQ(MoveNo, 114);
    auto lost = [] { return CastlingGone(white) == 3 && CastlingGone(black) == 3; };
    EXPECT_TRUE(lost());
    int undone = 0;
    // The empty slot at -104 ends the loop after 103 undos. The first 11 plies are out of reach,
    // and the king moves, plies 7 to 10, are among them.
    while (MovTab[Depth].movpiece != empty) {
        TakeBackMove(&MovTab[Depth]);
        undone++;
        ASSERT_TRUE(lost()) << "after " << undone << " undos";
    }
    EXPECT_EQ(undone, 103);
    for (int redone = 1; Depth < -1; redone++) {
        MakeMove(&MovTab[Depth + 1]);
        ASSERT_TRUE(lost()) << "after " << redone << " redos";
    }
    // Undoes c6b8, so the knight is back on c6 and Black can play a different move from there.
    TakeBackMove(&MovTab[Depth]);
    PlayMoves("c6d4");
    EXPECT_TRUE(lost());
    // A new game starts with every castling.
    BookGameStart();
    EXPECT_EQ(CastlingGone(white), 0);
    EXPECT_EQ(CastlingGone(black), 0);
}

TEST(GameRecord, ClearHintForgetsTheHint) {
    HintLine[0] = e2e4;
    HintEvalu = 123;
    ClearHint();
    EXPECT_EQ(HintLine[0].movpiece, empty);
    EXPECT_EQ(HintEvalu, 0);
}

TEST(NodeCounter, CarriesAfter32767) {
    NODEVAL nodes;
    InitNode(&nodes);
    for (int i = 0; i < 32767; i++) IncNode(&nodes);
    EXPECT_EQ(nodes.nodebase, 0u);
    EXPECT_EQ(nodes.nodeoffset, 32767u);
    IncNode(&nodes);
    EXPECT_EQ(nodes.nodebase, 1u);
    EXPECT_EQ(nodes.nodeoffset, 0u);
    EXPECT_EQ(NodeCount(nodes), 32767u);
    IncNode(&nodes);
    EXPECT_EQ(NodeCount(nodes), 32768u);
}

} // namespace
