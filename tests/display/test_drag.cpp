// Carrying and sliding piece images, watched through the areas flushed to the screen and
// the pixels left behind.
#include "tests/display/displaytest.h"

#include "display/drag.h"
#include "engine/board.h"
#include "platform/window.h"

#include <cstdlib>

namespace {

POINT Centre(int square) {
    POINT p = GetSquareXY(square);
    return POINT{p.x + SQUARESIZE / 2, p.y + SQUARESIZE / 2};
}

RECT ImageAt(POINT p) {
    return RECT{p.x, p.y, p.x + SQUARESIZE, p.y + SQUARESIZE};
}

} // namespace

// Beside RECT, so that the test macros find them.
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

class DragTest : public DisplayTest {
protected:
    std::vector<RECT> Areas() const {
        std::vector<RECT> areas;
        for (const Flush& f : flushes)
            if (f.window == hWndMain) areas.push_back(f.area);
        return areas;
    }

    // Every pixel of the board area but those of `square` is as in `before`, and the
    // square is bare.
    void ExpectBareSquareOnly(const std::vector<COLORREF>& before, int square,
                              const char* what) const {
        const std::vector<COLORREF> now = BoardPixels();
        ASSERT_EQ(now.size(), before.size());
        const int width = BORDERSIZE * 2 + BOARDFRAMESIZE;
        const RECT r = ImageAt(GetSquareXY(square));
        const COLORREF bare = Pixel(r.left, r.top);
        size_t wrongOutside = 0, wrongInside = 0;
        for (size_t i = 0; i < now.size(); i++) {
            const POINT p{int(i % size_t(width)), int(i / size_t(width))};
            if (PtInRect(&r, p))
                wrongInside += now[i] != bare;
            else
                wrongOutside += now[i] != before[i];
        }
        EXPECT_EQ(wrongOutside, 0u) << what;
        EXPECT_EQ(wrongInside, 0u) << what << ": the origin square is bare";
    }

    // The x offsets from the start at which a slide to the right redrew its image: the
    // flushes are the bare start square, the image on it, the redraws along the line and
    // the final placing on the target square.
    std::vector<int> RedrawOffsets(int start, int end) {
        StartLog();
        SlidePiece(end, start);
        const std::vector<RECT> areas = Areas();
        const int x0 = GetSquareXY(start).x;
        std::vector<int> offsets;
        for (size_t i = 2; i + 1 < areas.size(); i++) offsets.push_back(areas[i].right - 36 - x0);
        const RECT target = ImageAt(GetSquareXY(end));
        EXPECT_EQ(areas.back().right, target.right) << "the image ends on the square";
        EXPECT_EQ(areas.back().top, target.top) << "the image ends on the square";
        DrawNormalBitmap(start);
        DrawNormalBitmap(end);
        return offsets;
    }
};

TEST_F(DragTest, PickingUpHidesThePointerAndBaresTheSquare) {
    const HCURSOR hand = LoadCursor("Hand");
    SetCursor(hand);
    SetClassCursor(hWndMain, hand);
    const auto before = BoardPixels();
    const auto e2 = SquarePixels(Sq("e2"));
    POINT p = Centre(Sq("e2"));
    DragStart(Sq("e2"), p);
    EXPECT_TRUE(DragActive());
    EXPECT_EQ(SquarePixels(Sq("e2")), e2) << "the image, centred on the click, covers its square";
    EXPECT_EQ(GetCursor(), CURSOR_NONE);
    EXPECT_EQ(GetClassCursor(hWndMain), CURSOR_NONE);
    EXPECT_EQ(GetCapture(), hWndMain);
    EXPECT_EQ(Display[Sq("e2")].piece, pawn) << "Display keeps the piece";

    DragEnd(TRUE);
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_EQ(GetClassCursor(hWndMain), hand);
    EXPECT_EQ(GetCapture(), nullptr);
    ExpectBareSquareOnly(before, Sq("e2"), "put down");
    DrawNormalBitmap(Sq("e2"));
    EXPECT_EQ(BoardPixels(), before);
}

TEST_F(DragTest, OverlappingMovesAreComposedOffScreen) {
    struct Case {
        int dx, dy;
        bool composed;
    } cases[] = {
        {36, 0, false},
        {35, 0, true},
        {0, 36, false},
        {0, 35, true},
        {36, 35, false},
        {35, 36, false},
        {35, 35, true},
        {-35, 0, true},
        {0, -35, true},
        {-37, 0, false},
        {1, -1, true},
        {0, 0, true},
        // Places that only touch do not overlap, whichever side the new one is on.
        {-36, 0, false},
        {0, -36, false},
        {-36, -35, false},
        {-35, -36, false},
        {-36, 36, false},
        {-35, -35, true},
        {35, -35, true},
        {-35, 35, true},
    };
    const int e4 = Sq("e4");
    // The white queen on d1, carried to the middle of e4 and from there by the step.
    for (const Case& c : cases) {
        POINT at = Centre(Sq("d1"));
        DragStart(Sq("d1"), at);
        POINT from = Centre(e4);
        Drag(from);
        StartLog();
        POINT to{from.x + c.dx, from.y + c.dy};
        Drag(to);
        const RECT r2 = ImageAt({from.x - 18, from.y - 18}), r1 = ImageAt({to.x - 18, to.y - 18});
        const std::vector<RECT> areas = Areas();
        if (c.composed) {
            const RECT u{std::min(r1.left, r2.left), std::min(r1.top, r2.top),
                         std::max(r1.right, r2.right), std::max(r1.bottom, r2.bottom)};
            ASSERT_EQ(areas.size(), 1u) << c.dx << "," << c.dy << ": one copy to the screen";
            EXPECT_EQ(areas[0], u) << c.dx << "," << c.dy;
        } else {
            ASSERT_EQ(areas.size(), 2u) << c.dx << "," << c.dy;
            EXPECT_EQ(areas[0], r2) << c.dx << "," << c.dy << ": the old place restored";
            EXPECT_EQ(areas[1], r1) << c.dx << "," << c.dy << ": the image at the new place";
        }
        DragEnd(TRUE);
        DrawNormalBitmap(Sq("d1"));
    }
}

TEST_F(DragTest, CarryingLeavesNoTrace) {
    const auto before = BoardPixels();
    POINT p = Centre(Sq("g1"));
    DragStart(Sq("g1"), p);
    // Over pieces and empty squares, in small and large steps, over the frame and the
    // labels, and partly outside the window (also while composing off screen).
    const POINT path[] = {{p.x + 5, p.y - 3},
                          {p.x + 40, p.y - 30},
                          {p.x - 100, p.y - 100},
                          {p.x - 98, p.y - 90},
                          {10, 300},
                          {3, 3},
                          {0, 0},
                          {-5, 2},
                          {2, -6},
                          {-10, 320},
                          {180, 180},
                          {181, 150},
                          {150, 181},
                          {p.x + 60, p.y + 30},
                          Centre(Sq("e7"))};
    for (POINT q : path) Drag(q);
    DragEnd(TRUE);
    ExpectBareSquareOnly(before, Sq("g1"), "after carrying");
}

TEST_F(DragTest, ARejectedPieceTravelsHome) {
    struct Case {
        const char* what;
        POINT offset; // of the first click from the square's centre
        POINT carriedTo;
        size_t minimumFlushes;
    } cases[] = {
        {"carried across the board", {0, 0}, Centre(Sq("h6")), 20},
        {"picked up off centre, not moved", {-9, 7}, {0, 0}, 3},
        {"picked up in the centre, not moved", {0, 0}, {0, 0}, 1},
    };
    const int b1 = Sq("b1");
    const POINT home = GetSquareXY(b1);
    for (const Case& c : cases) {
        const auto before = BoardPixels();
        POINT click{Centre(b1).x + c.offset.x, Centre(b1).y + c.offset.y};
        DragStart(b1, click);
        POINT to = c.carriedTo;
        if (to.x) Drag(to);
        StartLog();
        DragEnd(FALSE);
        const std::vector<RECT> areas = Areas();
        ASSERT_GE(areas.size(), c.minimumFlushes) << c.what;
        // The last redraw of the walk is at most three points short of home, and the
        // background put back there is the last thing drawn.
        const RECT last = areas.back();
        EXPECT_LE(std::abs(last.left - home.x), 3) << c.what;
        EXPECT_LE(std::abs(last.top - home.y), 3) << c.what;
        EXPECT_EQ(last.right - last.left, SQUARESIZE) << c.what;
        ExpectBareSquareOnly(before, b1, c.what);
        DrawNormalBitmap(b1);
        EXPECT_EQ(BoardPixels(), before) << c.what;
    }
}

TEST_F(DragTest, EndingWithoutADragDoesNothing) {
    const auto before = BoardPixels();
    DragEnd(FALSE);
    DragEnd(TRUE);
    POINT p = Centre(Sq("e4"));
    Drag(p);
    DragStart(Sq("e4"), p); // an empty square: nothing to pick up
    EXPECT_FALSE(DragActive());
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(BoardPixels(), before);
}

TEST_F(DragTest, ASlideOntoAPieceShowsItUnderTheMover) {
    Position("4k3/8/8/3r4/4B3/8/8/4K3 w - - 0 1");
    const int e4 = Sq("e4"), d5 = Sq("d5");
    const auto before = BoardPixels();
    SlidePiece(d5, e4);
    const auto slid = SquarePixels(d5);
    ClearSquare(d5);
    PrintPiece(d5, rook, black, SRCINVERT);
    ExpectBareSquareOnly(before, e4, "the mover has left e4, nothing else but d5 changed");
    // What the square shows: the rook with the bishop drawn over it.
    ClearSquare(d5);
    PrintPiece(d5, rook, black, SRCINVERT);
    PrintPiece(d5, bishop, white, SRCINVERT);
    EXPECT_EQ(slid, SquarePixels(d5));
    ClearSquare(d5);
    PrintPiece(d5, bishop, white, SRCINVERT);
    EXPECT_NE(slid, SquarePixels(d5)) << "the captured rook shows through";

    // The update after the move finishes the picture.
    ClearSquare(d5);
    PrintPiece(d5, rook, black, SRCINVERT);
    PrintPiece(d5, bishop, white, SRCINVERT);
    Perform(Move("e4", "d5", bishop, rook), 0);
    UpdateBoard();
    const auto updated = BoardPixels();
    PrintBoard();
    EXPECT_EQ(updated, BoardPixels());
}

TEST_F(DragTest, CastlingSlidesKingThenRook) {
    Position("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    const int e1 = Sq("e1"), f1 = Sq("f1"), g1 = Sq("g1"), h1 = Sq("h1");
    StartLog();
    // As the computer's move is shown: the king, then the rook from its corner.
    SlidePiece(g1, e1);
    SlidePiece(f1, h1);
    const auto slid = BoardPixels();
    int lastKing = -1, firstRook = -1;
    const std::vector<RECT> areas = Areas();
    for (int i = 0; i < int(areas.size()); i++) {
        const RECT& a = areas[size_t(i)];
        if (a.left < GetSquareXY(e1).x + SQUARESIZE) lastKing = i;
        if (a.right > GetSquareXY(h1).x && firstRook < 0) firstRook = i;
    }
    ASSERT_GE(lastKing, 0);
    ASSERT_GE(firstRook, 0);
    EXPECT_LT(lastKing, firstRook) << "the rook moves once the king has arrived";

    Perform(Move("e1", "g1", king, empty, 1), 0);
    // Before the update the slides have already drawn the castled position.
    InitDisplay();
    PrintBoard();
    EXPECT_EQ(slid, BoardPixels());
    EXPECT_EQ(Board[f1].piece, rook);
}

TEST_F(DragTest, SlidesContinueTheStepPhase) {
    Position("4k3/8/8/8/8/R7/8/4K3 w - - 0 1");
    const int a3 = Sq("a3"), b3 = Sq("b3"), e1 = Sq("e1");
    std::vector<int> previous = RedrawOffsets(a3, b3);
    for (int round = 0; round < 3; round++) {
        ASSERT_FALSE(previous.empty());
        // The phase after the last slide: a redraw resets the divider to 2, every later
        // point counts it down.
        int phase = 2 - (35 - previous.back());
        // A walk of one point in between: a rejected drag picked up one pixel right of
        // the centre of e1.
        POINT click{Centre(e1).x + 1, Centre(e1).y};
        DragStart(e1, click);
        DragEnd(FALSE);
        DrawNormalBitmap(e1);
        phase = phase == 0 ? 2 : phase - 1;

        std::vector<int> offsets = RedrawOffsets(a3, b3);
        ASSERT_FALSE(offsets.empty()) << "round " << round;
        EXPECT_EQ(offsets[0], phase) << "round " << round << ": the first redraw";
        for (size_t i = 1; i < offsets.size(); i++)
            EXPECT_EQ(offsets[i] - offsets[i - 1], 3) << "round " << round << " redraw " << i;
        previous = offsets;
    }
}

TEST_F(DragTest, ASlideDuringADragPutsTheCarriedPieceBack) {
    const auto before = BoardPixels();
    POINT p = Centre(Sq("e2"));
    DragStart(Sq("e2"), p);
    POINT away = Centre(Sq("e5"));
    Drag(away);
    SlidePiece(Sq("f3"), Sq("g1"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Quendal: SlidePiece called before DragEnd");
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(GetCapture(), nullptr);
    DragEnd(FALSE); // the caller's own end of the drag finds none
    Perform(Move("g1", "f3", knight), 0);
    UpdateBoard();
    const auto updated = BoardPixels();
    PrintBoard();
    EXPECT_EQ(updated, BoardPixels()) << "the pawn is back on e2, the knight on f3";
    EXPECT_NE(updated, before);
}
