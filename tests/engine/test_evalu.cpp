// The evaluation: root tables and the incremental move values.
#include "helpers.h"
#include "engine/evalu.h"

namespace {

// Prepares the evaluation as a search does at its root.
void Prepare(const char* fen) {
    LoadFen(fen);
    for (int p = 0; p < 7; p++) PieceValue[p] = InitialPieceValue[p];
    ProgramColor = Player;
    MainEvalu = 0;
    Depth = 0;
    CalcPVTable();
}

TEST(CalcPVTable, StartPosition) {
    Prepare(StartFen);
    EXPECT_EQ(totalmaterial, 19712);
    EXPECT_EQ(material, 0);
    EXPECT_EQ(materiallevel, 45);
    EXPECT_EQ(mating, 0);
    EXPECT_EQ(RootValue, 0);
    for (int c = white; c <= black; c++) {
        EXPECT_EQ(pawnbit[-1][c].one, 0xFF);
        EXPECT_EQ(pawnbit[-1][c].dob, 0);
    }
    struct Attack {
        COLORTYPE color;
        const char* square;
        int value;
    } attacks[] = {{white, "e4", 8},  {white, "e5", 12}, {white, "e8", 19},
                   {white, "d7", 40}, {black, "e4", 12}, {black, "a1", 19}};
    for (const Attack& a : attacks)
        EXPECT_EQ(attackvalue[a.color][Sq(a.square)], a.value) << a.square;
    struct Entry {
        PIECETYPE piece;
        const char* square;
        int value;
    } entries[] = {{knight, "g1", -13}, {knight, "f3", 8}, {knight, "e5", 56}, {knight, "a1", -18},
                   {pawn, "e2", 14},    {pawn, "e4", 20},  {pawn, "e3", 15},   {pawn, "e7", 66},
                   {bishop, "e3", -4},  {rook, "e7", 33},  {queen, "d5", 12},  {king, "e1", 0},
                   {king, "a8", 0},     {king, "d4", 0}};
    for (const Entry& e : entries)
        EXPECT_EQ(PVTable[white][e.piece][Sq(e.square)], e.value)
            << PieceLetter[e.piece] << e.square;
    Depth = -1;
}

TEST(StatEvalu, QuietMovesInTheStartPosition) {
    Prepare(StartFen);
    EXPECT_EQ(StatEvalu(Move("e2", "e4", pawn)), 6);
    EXPECT_EQ(StatEvalu(Move("g1", "f3", knight)), 21);
    Depth = -1;
}

TEST(CalcPVTable, EndgameTables) {
    // Pawns only: no material level, the king wants the centre.
    Prepare("4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - -");
    EXPECT_EQ(materiallevel, 0);
    EXPECT_EQ(mating, 0);
    EXPECT_EQ(PVTable[white][king][Sq("d4")], 0);
    EXPECT_EQ(PVTable[white][king][Sq("a1")], -12);
    // King and rook against king: drive the lone king to a corner.
    Prepare("7k/8/8/8/8/8/8/KR6 w - -");
    EXPECT_EQ(mating, 1);
    EXPECT_EQ(PVTable[black][king][Sq("a1")], 28);
    EXPECT_EQ(PVTable[black][king][Sq("d4")], 128);
    EXPECT_EQ(PVTable[white][rook][Sq("d4")], 0);
    Depth = -1;
}

TEST(CalcPVTable, ExtremeMaterialStaysInRange) {
    // Fifteen queens a side would leave 16 bits; the sums saturate.
    Prepare("qqqqkqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQKQQQ w - -");
    EXPECT_EQ(totalmaterial, 32767);
    EXPECT_EQ(materiallevel, (32767 - 8192) / 256);
    EXPECT_GE(RootValue, -16384);
    EXPECT_LE(RootValue, 16384);
    Depth = -1;
}

// The root value is the plain sum while no static value of the search can come near the
// mate values; beyond that it is saturated.
TEST(CalcPVTable, RootValueIsSaturatedOnlyNearTheMateValues) {
    struct Case {
        const char* fen;
        int value;
    } cases[] = {
        // Nine queens against a lone king: 9 x 2304 and the kings' tables (28 and 84).
        {"k7/8/8/8/8/Q7/QQQQQQQQ/K7 b - -", 28 - 9 * 2304 - 84},
        // Twelve: a line that wins the last pieces could not be told from a mate.
        {"k7/8/8/8/8/QQQQ4/QQQQQQQQ/K7 b - -", -16384},
    };
    for (const Case& c : cases) {
        Prepare(c.fen);
        EXPECT_EQ(RootValue, c.value) << c.fen;
    }
    Depth = -1;
}

TEST(PawnStructure, Values) {
    struct Case {
        SETOFFILE one, dob;
        int value;
    } cases[] = {
        {0x05, 0x00, -40}, // a and c: both isolated
        {0x01, 0x01, -68}, // doubled and isolated
        {0x03, 0x00, 0},
        {0x07, 0x02, -8},
    };
    for (const Case& c : cases) {
        pawnbit[-1][white] = {c.one, c.dob, 0};
        EXPECT_EQ(pawnstrval(-1, white), c.value) << int(c.one) << "/" << int(c.dob);
    }
}

TEST(StatEvalu, PawnFilesFollowCapturesAndPromotions) {
    Prepare("4k3/8/8/8/8/2n5/1PP5/4K3 w - -");
    StatEvalu(Move("b2", "c3", pawn, knight));
    EXPECT_EQ(pawnbit[0][white].one, 0x04); // the b-file is empty
    EXPECT_EQ(pawnbit[0][white].dob, 0x04); // the c-file doubled
    Prepare("4k3/1P6/8/8/8/8/6P1/4K3 w - -");
    int before = pawnstrval(-1, white);
    MOVETYPE promote = Move("b7", "b8", queen, empty, 1);
    int value = StatEvalu(promote);
    EXPECT_EQ(pawnbit[0][white].one, 0x40);
    int expected = 2304 + PVTable[white][queen][Sq("b7")] - 256 - PVTable[white][pawn][Sq("b7")] +
                   pawnstrval(0, white) - before + PVTable[white][queen][Sq("b8")] -
                   PVTable[white][queen][Sq("b7")];
    EXPECT_EQ(value, expected);
    EXPECT_EQ(pawnbit[0][white].value, pawnstrval(0, white));
    // The captured side's files and their kept value: its only pawn, isolated, is gone.
    Prepare("4k3/8/8/3p4/8/4N3/8/4K3 w - -");
    value = StatEvalu(Move("e3", "d5", knight, pawn));
    EXPECT_EQ(pawnbit[0][black].one, 0);
    EXPECT_EQ(pawnbit[0][black].value, 0);
    EXPECT_EQ(value, 256 + PVTable[black][pawn][Sq("d5")] - 20 + PVTable[white][knight][Sq("d5")] -
                         PVTable[white][knight][Sq("e3")]);
    Depth = -1;
}

} // namespace
