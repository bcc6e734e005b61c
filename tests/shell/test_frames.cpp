// Frames drawn on squares: the easy level's threat frames on any square colours, and
// the frames on the last move and on a king in check, through moves, undo, a turned
// board and the menu item.
#include "display/layout.h"
#include "platform/menu.h"
#include "shellfixture.h"

namespace {

// Whether two colours can be told apart on screen: one channel at least a third of the
// range apart.
bool Differ(COLORREF a, COLORREF b) {
    const int d[3] = {GetRValue(a) - GetRValue(b), GetGValue(a) - GetGValue(b),
                      GetBValue(a) - GetBValue(b)};
    for (int x : d)
        if (std::abs(x) >= 85) return true;
    return false;
}

class FrameTest : public ShellTest {
protected:
    static void SetColours(COLORREF light, COLORREF dark) {
        const BYTE l[3] = {GetRValue(light), GetGValue(light), GetBValue(light)};
        const BYTE d[3] = {GetRValue(dark), GetGValue(dark), GetBValue(dark)};
        std::copy(l, l + 3, WhiteSquareColors);
        std::copy(d, d + 3, BlackSquareColors);
        MakeSquareBrushes();
    }
    // The attack frame runs one pixel inside the square; the last-move and check frames
    // two and three pixels inside.
    COLORREF AttackFrame(const char* square) { return SquarePixel(Sq(square), 1, 4); }
    COLORREF MarkFrame(const char* square) { return SquarePixel(Sq(square), 3, 4); }
    COLORREF Bare(const char* square) { return SquareColour(Sq(square)); }
};

// The black knights' squares: e4 is light, f4 dark; pawns on d5 and g5 attack them.
constexpr char HANGING[] = "4k3/8/8/3p2p1/4NN2/8/8/4K3 w - - 0 1";
constexpr char COVERED[] = "4k3/8/8/3p2p1/4NN2/3P2P1/8/4K3 w - - 0 1";

TEST_F(FrameTest, ThreatFramesShowOnEverySquareColourAndKeepTheirColoursWhereTheyShow) {
    Level = easygame;
    struct Colours {
        COLORREF light, dark;
    };
    const Colours colours[] = {
        {RGB(255, 255, 255), RGB(192, 0, 0)}, // the built-in ones
        {RGB(0, 0, 0), RGB(255, 255, 0)},     // black light squares
        {RGB(200, 30, 30), RGB(20, 20, 20)},  // red light squares, near-black dark ones
        {RGB(255, 255, 0), RGB(0, 255, 255)},
    };
    for (const Colours& c : colours) {
        SCOPED_TRACE(testing::Message() << std::hex << c.light << " " << c.dark);
        SetColours(c.light, c.dark);
        Position(HANGING);
        const COLORREF hanging[2] = {AttackFrame("e4"), AttackFrame("f4")};
        Position(COVERED);
        const COLORREF covered[2] = {AttackFrame("e4"), AttackFrame("f4")};
        for (int i = 0; i < 2; i++) {
            const COLORREF bare = Bare(i == 0 ? "e4" : "f4");
            EXPECT_TRUE(Differ(hanging[i], bare)) << "hanging frame on square " << i;
            EXPECT_TRUE(Differ(covered[i], bare)) << "covered frame on square " << i;
            EXPECT_NE(hanging[i], covered[i]);
        }
    }
    // Where red and black show, they are the colours drawn.
    SetColours(RGB(255, 255, 255), RGB(192, 0, 0));
    Position(HANGING);
    EXPECT_EQ(AttackFrame("e4"), RGB(192, 0, 0));
    Position(COVERED);
    EXPECT_EQ(AttackFrame("e4"), RGB(0, 0, 0));
    EXPECT_EQ(AttackFrame("f4"), RGB(0, 0, 0));
}

TEST_F(FrameTest, AThreatFrameComesBackWithTheMovesTakenBack) {
    Level = easygame;
    AverageTime = 0.01; // the computer answers after its first iteration
    Position(HANGING);
    const COLORREF framed = AttackFrame("f4");
    ASSERT_NE(framed, Bare("f4"));
    UserMove("f4", "h3");
    EXPECT_EQ(AttackFrame("f4"), Bare("f4"));
    while (MoveNo > 0) {
        Command(IDM_UNDO);
        Pump();
    }
    EXPECT_EQ(AttackFrame("f4"), framed);
}

TEST_F(FrameTest, TheLastMoveIsFramedThroughMovesUndoAndATurnedBoard) {
    Command(IDM_LASTMOVE);
    Pump();
    ASSERT_EQ(ShowLastMove, 1);
    // g1 is dark, f3 light.
    UserMove("g1", "f3");
    ASSERT_EQ(MoveNo, 2);
    const MOVETYPE reply = LastMove();
    const COLORREF mark = SquarePixel(reply.new1, 3, 4);
    EXPECT_TRUE(Differ(mark, SquareColour(reply.new1)));
    EXPECT_EQ(SquarePixel(reply.old, 3, 4), mark);
    EXPECT_EQ(MarkFrame("g1"), Bare("g1"));
    EXPECT_EQ(MarkFrame("f3"), Bare("f3"));

    Command(IDM_UNDO);
    Pump();
    EXPECT_EQ(MarkFrame("g1"), mark);
    EXPECT_EQ(MarkFrame("f3"), mark);
    EXPECT_EQ(SquarePixel(reply.old, 3, 4), SquareColour(reply.old));
    EXPECT_EQ(SquarePixel(reply.new1, 3, 4), SquareColour(reply.new1));

    Command(IDM_REDO);
    Pump();
    EXPECT_EQ(SquarePixel(reply.new1, 3, 4), mark);
    EXPECT_EQ(MarkFrame("f3"), Bare("f3"));
    Command(IDM_UNDO);
    Pump();

    Command(IDM_REVERSEBOARD);
    Pump();
    EXPECT_EQ(MarkFrame("g1"), mark);
    EXPECT_EQ(MarkFrame("f3"), mark);

    // Setting up a position: no frames while at it, and the new position has no last
    // move.
    Command(IDM_MOVEPIECES);
    Pump();
    EXPECT_EQ(MarkFrame("g1"), Bare("g1"));
    Command(EM_CANCEL);
    Pump();
    EXPECT_EQ(MarkFrame("g1"), Bare("g1"));
    EXPECT_EQ(MarkFrame("f3"), Bare("f3"));
    Command(IDM_UNDO); // nothing to take back in a new position
    Pump();
    EXPECT_EQ(MarkFrame("f3"), Bare("f3"));
    UserMove("e7", "e5"); // Black is to move since the undo
    ASSERT_EQ(Coord(MovTab[-2]), "e7e5");
    EXPECT_EQ(MarkFrame("e7"), Bare("e7"));
    EXPECT_EQ(SquarePixel(LastMove().new1, 3, 4), mark);

    Command(IDM_LASTMOVE);
    Pump();
    EXPECT_EQ(SquarePixel(LastMove().new1, 3, 4), SquareColour(LastMove().new1));
}

TEST_F(FrameTest, AKingInCheckIsFramedWhileTheFramesAreOn) {
    ShowLastMove = 1;
    // The rook on a1 checks the king on e1; a new position has no last move.
    Position("4k3/8/8/8/8/8/8/r3K3 w - - 0 1");
    const COLORREF check = MarkFrame("e1");
    EXPECT_TRUE(Differ(check, Bare("e1")));
    EXPECT_EQ(MarkFrame("a1"), Bare("a1"));
    EXPECT_EQ(MarkFrame("e8"), Bare("e8"));
    Command(IDM_LASTMOVE);
    Pump();
    EXPECT_EQ(MarkFrame("e1"), Bare("e1"));
    Command(IDM_LASTMOVE);
    Pump();
    EXPECT_EQ(MarkFrame("e1"), check);
}

} // namespace
