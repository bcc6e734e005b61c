// The board model: piece lists, making and taking back moves, the FEN reader.
#include "helpers.h"
#include "engine/movgen.h"

namespace {

// Writes one side's piece list in index order, each entry as letter, file, rank and a trailing
// space. PawnNo is the index of the last entry, not a count, so the loop includes it, and at -1
// the text is empty.
std::string ListOf(COLORTYPE c) {
    std::string text;
    for (int i = 0; i <= PawnNo[c]; i++) {
        SQUARETYPE s = PieceTab[c][i].isquare;
        text += PieceLetter[PieceTab[c][i].ipiece];
        text += char('a' + (s & 7));
        text += char('1' + (s >> 4));
        text += ' ';
    }
    return text;
}

TEST(PieceTab, StartPositionLists) {
    LoadFen(StartFen);
    // From the rooks on, black's order is white's with the board turned half round: a1 before h1
    // becomes h8 before a8, and a2 before h2 becomes h7 before a7.
    EXPECT_EQ(ListOf(white), "Ke1 Qd1 Ra1 Rh1 Bc1 Bf1 Nb1 Ng1 Pa2 Ph2 Pb2 Pg2 Pc2 Pf2 Pd2 Pe2 ");
    EXPECT_EQ(ListOf(black), "Ke8 Qd8 Rh8 Ra8 Bf8 Bc8 Ng8 Nb8 Ph7 Pa7 Pg7 Pb7 Pf7 Pc7 Pe7 Pd7 ");
    for (int c = white; c <= black; c++) {
        // Both bounds are last indexes: the eight officers fill entries 0 to 7 and the eight pawns
        // 8 to 15.
        EXPECT_EQ(OfficerNo[c], 7);
        EXPECT_EQ(PawnNo[c], 15);
    }
    EXPECT_TRUE(BoardConsistent());
}

TEST(PieceTab, EmptyBoardHasNoLists) {
    ClearBoard();
    CalcPieceTab();
    for (int c = white; c <= black; c++) {
        EXPECT_EQ(OfficerNo[c], -1);
        EXPECT_EQ(PawnNo[c], -1);
    }
    for (const BOARDTYPE& sq : Board) EXPECT_EQ(sq.index, NOINDEX);
}

TEST(PieceTab, OrderAndBoundsFollowTheVisitingOrder) {
    struct Case {
        const char* fen;
        const char* white;
        int officers, pawns;
    } cases[] = {
        // a1 is met before a8; h3 is met as the partner of a6, before the b-file.
        {"R7/8/8/8/8/8/7k/R3K3 w - -", "Ke1 Ra1 Ra8 ", 2, 2},
        {"7k/8/8/1N6/8/7N/8/4K3 w - -", "Ke1 Nh3 Nb5 ", 2, 2},
        {"7k/8/8/8/8/8/PP6/4K3 w - -", "Ke1 Pa2 Pb2 ", 0, 2},
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        EXPECT_EQ(ListOf(white), c.white) << c.fen;
        // Without pawns the two bounds are equal, as in the first two cases. In the third the king
        // alone gives officers 0, and the pawns on a2 and b2 take entries 1 and 2.
        EXPECT_EQ(OfficerNo[white], c.officers) << c.fen;
        EXPECT_EQ(PawnNo[white], c.pawns) << c.fen;
    }
}

TEST(OnBoard, EdgeNumbers) {
    // A square is rank * 16 + file, so real squares have the bits 0x88 clear: h8 is 0x77. One step
    // right of h1 gives 0x08, one step up from a8 gives 0x80, and steps left or down from a1 give
    // -1 and -16, all with one of those bits set.
    for (int s : {0x08, 0x78, -1, -16, 0x80, 0x0F}) EXPECT_FALSE(OnBoard(s)) << s;
    for (int s : {0x00, 0x07, 0x70, 0x77, 0x34}) EXPECT_TRUE(OnBoard(s)) << s;
}

// Makes a move, checks the squares named, takes it back and checks that every record is
// as before.
struct PerformCase {
    const char* fen;
    MOVETYPE move;
    // Sq reads just the first two characters; the third is the letter, a blank standing for an
    // empty square. Letters are capitals for both colours, so black's king shows as "c8K". Unused
    // slots are null and end the check.
    const char* changed[4]; // square and the piece letter expected on it after the make
};

TEST(Perform, MakeAndTakeBackRestoreEverything) {
    PerformCase cases[] = {
        {"4k3/8/8/3p4/4N3/8/8/4K3 w - -", Move("e4", "d5", knight, pawn), {"d5N", "e4 "}},
        {"4k3/8/8/8/8/8/8/4K2R w K -",
         Move("e1", "g1", king, empty, 1),
         {"g1K", "f1R", "h1 ", "e1 "}},
        {"r3k3/8/8/8/8/8/8/4K3 b q -",
         Move("e8", "c8", king, empty, 1),
         {"c8K", "d8R", "a8 ", "e8 "}},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", Move("e5", "d6", pawn, empty, 1), {"d6P", "d5 ", "e5 "}},
        {"n3k3/1P6/8/8/8/8/8/4K3 w - -", Move("b7", "a8", queen, knight, 1), {"a8Q", "b7 "}},
    };
    for (const PerformCase& c : cases) {
        LoadFen(c.fen);
        // The constructor copies the global position, so it has to run after LoadFen and before
        // the move is made.
        Snapshot before;
        Perform(c.move, 0);
        EXPECT_TRUE(BoardConsistent()) << c.fen;
        for (const char* change : c.changed) {
            if (!change) break;
            SQUARETYPE s = Sq(change);
            EXPECT_EQ(PieceLetter[Board[s].piece], change[2]) << c.fen << " " << change;
        }
        Perform(c.move, 1);
        // This comparison leaves OfficerNo out, which the promotion case needs: that bound stays
        // raised after the take-back, while the board, the entries and PawnNo must match exactly.
        EXPECT_TRUE(before.SameBoardAndLists()) << c.fen;
        EXPECT_TRUE(BoardConsistent()) << c.fen;
    }
}

TEST(Perform, PromotionKeepsTheEntryAndRaisesOfficerNo) {
    LoadFen("n3k3/1P6/8/8/8/8/8/4K3 w - -");
    int pawnindex = Board[Sq("b7")].index;
    // The king is entry 0 and the pawn entry 1, with OfficerNo at 0. Were the pawn already inside
    // the officer range, the raised bound checked below would prove nothing.
    ASSERT_GT(pawnindex, OfficerNo[white]);
    MOVETYPE m = Move("b7", "a8", queen, knight, 1);
    Perform(m, 0);
    EXPECT_EQ(Board[Sq("a8")].index, pawnindex);
    EXPECT_EQ(PieceTab[white][pawnindex].ipiece, queen);
    EXPECT_EQ(OfficerNo[white], pawnindex);
    Perform(m, 1);
    EXPECT_EQ(Board[Sq("b7")].piece, pawn);
    EXPECT_EQ(Board[Sq("a8")].piece, knight);
    EXPECT_EQ(OfficerNo[white], pawnindex); // never lowered during play
    EXPECT_TRUE(BoardConsistent());
}

TEST(Perform, NestedCapturesRestoreBothVictims) {
    LoadFen("4k3/8/2b5/3p4/4N3/8/8/4K3 w - -");
    Snapshot before;
    MOVETYPE first = Move("e4", "d5", knight, pawn);
    // The captured piece is the knight that the first move put on d5, not the pawn that stood
    // there at the start.
    MOVETYPE second = Move("c6", "d5", bishop, knight);
    Perform(first, 0);
    // Perform is not told the colour, so the sides are swapped by hand around the reply.
    // Take-backs run in reverse order: the bishop must leave d5 and the knight return there before
    // the knight can go back to e4.
    Player = black, Opponent = white;
    Perform(second, 0);
    EXPECT_TRUE(BoardConsistent());
    Perform(second, 1);
    Player = white, Opponent = black;
    Perform(first, 1);
    EXPECT_TRUE(before.SameBoardAndLists());
}

TEST(EqMove, EveryFieldCounts) {
    MOVETYPE a = Move("b7", "b8", queen, empty, 1);
    // Each of these differs from a in exactly one field, in turn the special flag, the piece, the
    // content, the from square and the to square.
    MOVETYPE other[] = {Move("b7", "b8", queen, empty, 0), Move("b7", "b8", knight, empty, 1),
                        Move("b7", "b8", queen, rook, 1), Move("a7", "b8", queen, empty, 1),
                        Move("b7", "a8", queen, empty, 1)};
    EXPECT_TRUE(EqMove(a, a));
    for (const MOVETYPE& b : other) EXPECT_FALSE(EqMove(a, b));
}

TEST(ReadFen, RefusesBadInputAndKeepsThePosition) {
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w",          // seven ranks
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w", // nine squares
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w", // unknown letter
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x", // side
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkz -",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6", // no pawn passed e6
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
        "4k3/8/8/8/8/8/8/8 w - -",                 // no white king
        "4k3/8/8/8/8/8/8/3KK3 w - -",              // two white kings
        "4k3/pppppppp/pppppppp/8/8/8/8/4K3 w - -", // 17 black pieces
        "4k3/4R3/8/8/8/8/8/4K3 w - -",             // black (not to move) in check
        "P3k3/8/8/8/8/8/8/4K3 w - -",              // a pawn on the last rank
        "4k3/8/8/8/8/8/8/4K2p b - -",              // and on the first
    };
    for (const char* fen : bad) {
        // Every refusal starts from a fresh start position, so a reader that changed the board
        // before finding the error would show up against the snapshot.
        LoadFen(StartFen);
        Snapshot before;
        std::string error;
        EXPECT_FALSE(ReadFen(fen, &error)) << fen;
        EXPECT_FALSE(error.empty()) << fen;
        EXPECT_TRUE(before.SameBoardAndLists()) << fen;
        // The snapshot does not hold the side to move. The last bad text says black, so the side
        // is checked separately.
        EXPECT_EQ(Player, white);
    }
}

TEST(ReadFen, HistoryCarriesCastlingRightsAndEnPassant) {
    struct Case {
        const char* fen;
        // Expected rights: 2 for short castling, 1 for long, 3 for both. "Kq" thus gives white 2
        // and black 1.
        int white, black;
    } cases[] = {
        {StartFen, 3, 3},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kq -", 2, 1},
        {"r3k2r/8/8/8/8/8/8/R3K2R w - -", 0, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R b Qk -", 1, 2},
        {"4k3/8/8/8/8/8/8/R4K1R w KQ -", 0, 0}, // the king is not on e1: rights ignored
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        CASTDIRTYPE cw, cb;
        Depth = 0; // as during move generation and at the root of a search
        CalcCastling(white, cw);
        CalcCastling(black, cb);
        Depth = -1;
        EXPECT_EQ(cw, c.white) << c.fen;
        EXPECT_EQ(cb, c.black) << c.fen;
        // The last entry never names a piece the opponent did not just move.
        EXPECT_NE(MovTab[-1].movpiece, empty) << c.fen;
        EXPECT_FALSE(OnBoard(MovTab[-1].new1)) << c.fen;
        EXPECT_EQ(FiftyMoveCnt(), 0) << c.fen;
    }
    LoadFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
    // The en passant square d6 is turned into the double step that must have come before it, d7 to
    // d5, stored as the last move played.
    EXPECT_TRUE(EqMove(MovTab[-1], Move("d7", "d5", pawn)));
}

} // namespace
