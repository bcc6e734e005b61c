// Attacks, the history rules and the game-level generator, and perft through them.
#include <vector>

#include "helpers.h"
#include "perftdata.h"
#include "engine/movgen.h"
#include "engine/perft.h"

namespace {

TEST(AttackTab, EntriesByDifference) {
    CalcAttackTab();
    struct Case {
        int diff;
        int pieceset, direction;
    } cases[] = {
        {0, 0, 0},    {1, 7, 1},      {-1, 7, -1},  {16, 7, 16},    {-16, 7, -16}, {2, 6, 1},
        {7, 6, 1},    {-48, 6, -16},  {15, 11, 15}, {-17, 11, -17}, {34, 10, 17},  {119, 10, 17},
        {14, 16, 14}, {-31, 16, -31}, {33, 16, 33}, {19, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackTab[c.diff].pieceset, c.pieceset) << c.diff;
        EXPECT_EQ(AttackTab[c.diff].direction, c.direction) << c.diff;
    }
}

TEST(Attacks, PiecesAndPawns) {
    struct Case {
        const char* fen;
        PIECETYPE piece;
        const char *from, *to;
        int expected;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - -", rook, "a1", "a8", 1},
        {"4k3/8/8/8/8/8/P7/R3K3 w - -", rook, "a1", "a8", 0},
        {"4k3/8/8/8/8/8/p7/R3K3 w - -", rook, "a1", "a2", 1},
        {"4k3/8/8/8/8/8/8/B3K3 w - -", bishop, "a1", "h8", 1},
        {"4k3/8/8/8/8/8/8/4K1N1 w - -", knight, "g1", "f3", 1},
        {"4k3/8/8/8/8/8/8/4K1N1 w - -", knight, "g1", "h3", 1},
        {"4k3/8/8/8/8/8/8/4K1N1 w - -", knight, "g1", "e4", 0},
        {"4k3/8/8/8/2P5/8/8/4K3 w - -", pawn, "c4", "d5", 1},
        {"4k3/8/8/8/2P5/8/8/4K3 w - -", pawn, "c4", "c5", 0},
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        EXPECT_EQ(PieceAttacks(c.piece, white, Sq(c.from), Sq(c.to)), c.expected)
            << c.fen << " " << c.from << "-" << c.to;
    }
    LoadFen("4k3/8/8/8/2P1P3/8/8/4K3 w - -");
    EXPECT_EQ(PawnAttacks(white, Sq("d5")), 1);
    EXPECT_EQ(PawnAttacks(black, Sq("d3")), 0);
    // a5 looks only at b4; the square "left of a4" is off the board.
    LoadFen("4k3/8/8/8/7P/8/8/4K3 w - -");
    EXPECT_EQ(PawnAttacks(white, Sq("a5")), 0);
    LoadFen("4k3/8/8/8/1P6/8/8/4K3 w - -");
    EXPECT_EQ(PawnAttacks(white, Sq("a5")), 1);
    // Attacks finds a king in check through the lists.
    LoadFen("4k3/8/8/8/8/8/1q6/4K3 w - -");
    EXPECT_EQ(Attacks(black, Sq("e1")), 0);
    EXPECT_EQ(Attacks(black, Sq("b8")), 1);
    EXPECT_EQ(Attacks(black, Sq("h8")), 1);
}

TEST(Attacks, ThroughTheListsAfterCapturesAndPromotions) {
    // A captured queen keeps its entry, with its old square: it attacks nothing.
    LoadFen("4k3/8/8/8/8/8/1q6/Q3K3 w - -");
    MOVETYPE take = Move("a1", "b2", queen, queen);
    EXPECT_EQ(Attacks(black, Sq("h8")), 1);
    Perform(take, 0);
    EXPECT_EQ(Attacks(black, Sq("h8")), 0);
    EXPECT_EQ(Attacks(white, Sq("h8")), 1);
    Perform(take, 1);
    EXPECT_EQ(Attacks(black, Sq("h8")), 1);
    // After a promotion is taken back the pawn stands in the officer range.
    LoadFen("4k3/1P6/8/8/8/8/8/4K3 w - -");
    MOVETYPE promote = Move("b7", "b8", queen, empty, 1);
    Perform(promote, 0);
    EXPECT_EQ(Attacks(white, Sq("h2")), 1);
    Perform(promote, 1);
    EXPECT_EQ(OfficerNo[white], 1);
    EXPECT_EQ(Attacks(white, Sq("c8")), 1);
    EXPECT_EQ(Attacks(white, Sq("h2")), 0);
}

// The reach sets against the walks: where a piece of colour c attacks, its set holds
// the square (the officers' set may hold more, the pawns' exactly those).
void ExpectReachHoldsTheAttacks(const std::string& where) {
    for (int c = white; c <= black; c++) {
        COLORTYPE color = COLORTYPE(c);
        SQUARESET officers = OfficerReach(color), pawns = PawnReach(color);
        for (int sq = 0; sq < BOARDSIZE; sq++) {
            if (!OnBoard(sq)) continue;
            bool attacked = false;
            for (int i = OfficerNo[c]; i >= 0; i--) {
                const PIECETAB& e = PieceTab[c][i];
                if (e.ipiece != empty && e.ipiece != pawn &&
                    PieceAttacks(e.ipiece, color, e.isquare, SQUARETYPE(sq)))
                    attacked = true;
            }
            if (attacked) {
                EXPECT_NE(officers & SquareBit(sq), 0u) << where << " colour " << c << " " << sq;
            }
            EXPECT_EQ((pawns & SquareBit(sq)) != 0, PawnAttacks(color, SQUARETYPE(sq)) != 0)
                << where << " colour " << c << " " << sq;
        }
    }
}

TEST(Reach, HoldsEverySquareThePiecesAttack) {
    // On an empty board an officer reaches exactly the squares it attacks.
    ClearBoard();
    for (int p = king; p <= knight; p++)
        for (int from = 0; from < BOARDSIZE; from++)
            for (int to = 0; to < BOARDSIZE; to++) {
                if (!OnBoard(from) || !OnBoard(to)) continue;
                EXPECT_EQ((ReachTab[from][p] & SquareBit(to)) != 0,
                          PieceAttacks(PIECETYPE(p), white, SQUARETYPE(from), SQUARETYPE(to)) != 0)
                    << p << " " << from << "-" << to;
            }
    // In play, after every move and its take-back too: captures leave empty entries, a
    // promotion an officer in the pawn range and, taken back, a pawn in the officer range.
    for (const PerftCase& c : ReadPerftData()) {
        LoadFen(c.fen);
        ExpectReachHoldsTheAttacks(c.name);
        Depth++;
        MOVETYPE list[MAXMOVES + 1];
        int n = ListMoves(list);
        for (int i = 1; i <= n; i++) {
            Perform(list[i], 0);
            ExpectReachHoldsTheAttacks(c.name + " after " + Coord(list[i]));
            Perform(list[i], 1);
            ExpectReachHoldsTheAttacks(c.name + " back from " + Coord(list[i]));
        }
        Depth--;
    }
}

int Castling(COLORTYPE c) {
    CASTDIRTYPE cast;
    int saved = Depth;
    Depth = 0;
    CalcCastling(c, cast);
    Depth = saved;
    return cast;
}

TEST(History, CastlingRightsFollowTheMoves) {
    struct Case {
        const char* moves;
        int white;
    } cases[] = {
        {"", 3},
        {"h1h2 a7a6 h2h1", 1}, // the rook went away and came back
        {"e1f1 a7a6 f1e1", 0}, // so did the king
        {"a1a2 a7a6", 2},
    };
    for (const Case& c : cases) {
        LoadFen("r3k2r/p6p/8/8/8/8/8/R3K2R w KQkq -");
        GameMoves(c.moves);
        EXPECT_EQ(Castling(white), c.white) << c.moves;
        EXPECT_EQ(Castling(black), 3) << c.moves;
    }
}

// The record keeps only its last plies: a king or rook move that has fallen out of it, or
// a right the FEN did not grant, still rules castling out.
TEST(History, LostCastlingOutlivesTheRecord) {
    std::string shuffle;
    for (int i = 0; i < 26; i++) shuffle += " b1c3 b8c6 c3b1 c6b8"; // 104 plies
    struct Case {
        const char* fen;
        const char* moves;
        int white, black;
    } cases[] = {
        {"rn2k2r/8/8/8/8/8/8/RN2K2R w KQkq -", "", 3, 3},
        {"rn2k2r/8/8/8/8/8/8/RN2K2R w KQkq -", "e1f1 e8f8 f1e1 f8e8", 0, 0},
        {"rn2k2r/8/8/8/8/8/8/RN2K2R w KQkq -", "h1h2 a8a7 h2h1 a7a8", 1, 2},
        {"rn2k2r/8/8/8/8/8/8/RN2K2R w Kq -", "", 2, 1},
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        GameMoves(c.moves);
        GameMoves(shuffle.c_str());
        EXPECT_EQ(MovTab[MOVTABFIRST + 1].movpiece, knight) << "the record is full";
        EXPECT_EQ(Castling(white), c.white) << c.fen << " " << c.moves;
        EXPECT_EQ(Castling(black), c.black) << c.fen << " " << c.moves;
    }
}

TEST(History, FiftyMoveCount) {
    LoadFen("4k3/8/8/8/8/8/p7/N3K3 w - -");
    GameMoves("a1b3 e8d8");
    EXPECT_EQ(FiftyMoveCnt(), 2);
    GameMoves("b3a1 a2a1"); // a capture
    EXPECT_EQ(FiftyMoveCnt(), 0);
    LoadFen("4k3/8/8/8/8/8/8/N3K3 w - -");
    for (int i = 0; i < 25; i++) GameMoves("a1b3 e8d8 b3a1 d8e8");
    EXPECT_EQ(FiftyMoveCnt(), 100);
}

TEST(History, RepetitionCounts) {
    struct Case {
        const char* moves;
        int full, immediate;
    } cases[] = {
        {"g1f3 g8f6 f3g1 f6g8", 2, 2},
        {"g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", 3, 2},
        {"g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", 4, 2},
        {"g1f3 g8f6 f3e5 f6g8 e5f3 b8c6 f3g1 c6b8", 2, 1},
        {"g1f3 g8f6 f3g1", 1, 1},
        // A pawn move starts the count afresh: the start position's two earlier
        // occurrences are not compared with later ones.
        {"g1f3 g8f6 f3g1 f6g8 e2e3 g8f6 g1f3 f6g8", 1, 1},
        {"g1f3 g8f6 f3g1 f6g8 e2e3 g8f6 g1f3 f6g8 f3g1", 2, 2},
    };
    for (const Case& c : cases) {
        LoadFen(StartFen);
        GameMoves(c.moves);
        EXPECT_EQ(Repetition(0), c.full) << c.moves;
        EXPECT_EQ(Repetition(1), c.immediate) << c.moves;
    }
}

// The list InitMovGen builds, as "e2e3 e2e4 ...", with promotions marked by their letter.
std::string GeneratedList() {
    Depth++;
    InitMovGen();
    std::string text;
    for (MovGen(); Next.movpiece != empty; MovGen()) {
        if (!text.empty()) text += ' ';
        text += Coord(Next);
        if (Next.spe && Next.movpiece != king && Next.movpiece != pawn)
            text += PieceLetter[Next.movpiece];
    }
    Depth--;
    return text;
}

TEST(MovGen, ListOrder) {
    struct Case {
        const char* fen;
        const char* list;
    } cases[] = {
        {StartFen,
         "e2e3 e2e4 d2d3 d2d4 f2f3 f2f4 c2c3 c2c4 g2g3 g2g4 b2b3 b2b4 h2h3 h2h4 a2a3 a2a4 "
         "g1h3 g1f3 b1c3 b1a3"},
        // A capture onto the last rank comes as four promotions; the push too.
        {"1n2k3/P7/8/8/8/8/8/4K3 w - -",
         "a7b8Q a7b8R a7b8B a7b8N a7a8Q a7a8R a7a8B a7a8N e1d2 e1f2 e1e2 e1d1 e1f1"},
        // Castling long before short, after the captures.
        {"r3k3/8/8/8/8/8/8/R3K2R w KQ -",
         "a1a8 e1c1 e1g1 h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8 h1g1 h1f1 a1a2 a1a3 a1a4 a1a5 a1a6 "
         "a1a7 a1b1 a1c1 a1d1 e1d2 e1f2 e1e2 e1d1 e1f1"},
        // Squares between king and rook, and the squares the king crosses.
        // Knights before rooks before the king; b1 blocks long castling.
        {"4k3/8/8/8/8/8/8/RN2K1r1 w Q -", "b1c3 b1a3 b1d2 a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 a1a8 "
                                          "e1d2 e1f2 e1e2 e1d1 e1f1"},
        // The rook on f2 covers f1, which short castling crosses; long castling stays.
        {"4k3/8/8/8/8/8/5r2/R3K2R w KQ -",
         "e1f2 e1c1 h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8 h1g1 h1f1 a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 "
         "a1a8 a1b1 a1c1 a1d1 e1d2 e1e2 e1d1 e1f1"},
        // A pinned piece's moves are listed; legality is the caller's test.
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - -", "e2f4 e2d4 e2c1 e2g3 e2g1 e2c3 e1d2 e1f2 e1d1 e1f1"},
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        EXPECT_EQ(GeneratedList(), c.list) << c.fen;
        EXPECT_TRUE(BoardConsistent());
    }
}

TEST(MovGen, PieceByPieceTheSameListAsInitMovGen) {
    // CapMovGen and NonCapMovGen append to Buffer what InitMovGen lists for those pieces.
    LoadFen("4k3/8/8/3p4/8/2N5/8/4K3 w - -");
    std::string whole = GeneratedList();
    Depth++;
    BufCount = BufPnt = 0;
    Next.new1 = Sq("d5");
    CapMovGen();
    for (const char* piece : {"c3", "e1"}) {
        Next.old = Sq(piece);
        NonCapMovGen();
    }
    std::string pieces;
    for (MovGen(); Next.movpiece != empty; MovGen()) {
        if (!pieces.empty()) pieces += ' ';
        pieces += Coord(Next);
    }
    Depth--;
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(whole, "c3d5 c3b1 c3d1 c3b5 c3a2 c3e4 c3e2 c3a4 e1d2 e1f2 e1e2 e1d1 e1f1");
}

TEST(MovGen, EnPassantOnlyRightAfterTheDoubleStep) {
    LoadFen("4k3/3p4/8/4P3/8/8/8/4K3 b - -");
    GameMoves("d7d5");
    std::string list = GeneratedList();
    EXPECT_EQ(list.substr(list.size() - 4), "e5d6") << list;
    GameMoves("e8d7 e1d1");
    GameMoves("d7e8");
    list = GeneratedList();
    EXPECT_EQ(list.find("e5d6"), std::string::npos) << list;
}

TEST(MovGen, PawnsOnTheirFirstAndLastRanksStayOnTheBoard) {
    // Set-up positions may hold such pawns (a FEN may not): a last-rank pawn has no move,
    // a first-rank pawn steps once or twice.
    auto withpawns = [](const char* fen, COLORTYPE color, const char* last, const char* first) {
        LoadFen(fen);
        InsertPiece(pawn, color, Sq(last));
        InsertPiece(pawn, color, Sq(first));
        CalcPieceTab();
    };
    withpawns("4k3/8/8/8/8/8/8/4K3 w - -", white, "a8", "h1");
    EXPECT_EQ(GeneratedList(), "h1h2 h1h3 e1d2 e1f2 e1e2 e1d1 e1f1");
    withpawns("4k3/8/8/8/8/8/8/4K3 b - -", black, "a1", "h8");
    EXPECT_EQ(GeneratedList(), "h8h7 h8h6 e8f7 e8d7 e8e7 e8d8 e8f8");
}

TEST(KillMovGen, PossibleOnlyWhenThePositionAllowsIt) {
    LoadFen("4k3/8/8/3p4/8/2N5/8/4K3 w - -");
    Depth = 0;
    struct Case {
        MOVETYPE move;
        int expected;
    } cases[] = {
        {Move("c3", "d5", knight, pawn), 1},
        {Move("c3", "d5", knight, empty), 0}, // content differs
        {Move("c3", "e4", knight), 1},
        {Move("c3", "c4", knight), 0},         // not a knight step
        {Move("b1", "c3", knight), 0},         // the piece is not there
        {Move("e1", "g1", king, empty, 1), 0}, // no rook, no right
    };
    for (const Case& c : cases) EXPECT_EQ(KillMovGen(c.move), c.expected) << Coord(c.move);
    Depth = -1;
}

TEST(Legality, PreparedTestAgreesWithMakingTheMove) {
    struct Case {
        const char* fen;
        int illegal; // moves of the list that leave the king attacked
    } cases[] = {
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - -", 6},   // a knight pinned on the file
        {"4k3/4r3/8/8/8/8/4Q3/4K3 w - -", 16},  // a pinned queen keeps to the file
        {"4k3/8/8/8/8/2b5/3P4/4K3 w - -", 2},   // a pinned pawn takes its pinner
        {"b1n1k3/1P6/8/8/4K3/8/8/8 w - -", 8},  // promotions off and along a pin
        {"4k3/4r3/8/8/4B3/8/4N3/4K3 w - -", 0}, // two pieces on the line: neither pinned
        {"4k3/4r3/4n3/8/8/8/4N3/4K3 w - -", 0}, // an enemy piece in between
        {"4k3/8/8/8/8/2r5/3N4/4K3 w - -", 0},   // a rook on a diagonal pins nothing
        {"4k3/8/8/8/1b6/8/8/R3K2N w Q -", 13},  // in check, nothing can block
        {"8/8/8/KPp4r/8/8/8/4k3 w - c6", 2},    // en passant would open the rank
        {"4k3/8/8/8/8/8/8/r3K3 w - -", 2},      // the king cannot step along the check
        {"4r1k1/8/8/8/8/8/4b3/4K3 w - -", 3},   // the king takes a defended piece
        {"3rk3/8/8/8/8/8/8/R3K2R w KQ -", 2},   // castling short, not long, and no d-file
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        Depth++;
        MOVETYPE list[MAXMOVES + 1];
        int n = ListMoves(list);
        LEGALITYTYPE legal;
        PrepareLegality(legal);
        int illegal = 0;
        for (int i = 1; i <= n; i++) {
            EXPECT_EQ(IllegalIn(legal, list[i]), IllegalMove(list[i]))
                << c.fen << " " << Coord(list[i]);
            illegal += IllegalMove(list[i]);
        }
        EXPECT_EQ(illegal, c.illegal) << c.fen;
        EXPECT_EQ(LegalCount(list, n, legal), n - c.illegal) << c.fen;
        Depth--;
    }
}

TEST(Perft, MatchesTheReferenceCounts) {
    // Depths whose trees stay small enough to run in seconds; deeper ones are the benchmark's.
    const uint64_t budget = 100000;
    std::vector<PerftCase> cases = ReadPerftData();
    ASSERT_GE(cases.size(), 6u);
    for (const PerftCase& c : cases) {
        LoadFen(c.fen);
        Snapshot before;
        for (size_t d = 1; d <= c.counts.size() && (d == 1 || c.counts[d - 1] <= budget); d++)
            EXPECT_EQ(Perft(int(d)), c.counts[d - 1]) << c.name << " depth " << d;
        EXPECT_TRUE(before.SameBoardAndLists()) << c.name;
        EXPECT_EQ(Depth, -1);
    }
}

} // namespace
