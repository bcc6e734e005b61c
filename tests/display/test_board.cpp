// The board picture: geometry both ways round, square colours, labels, the incremental
// update, the easy level's attack frames and the selection negative, read back from the
// pixels drawn.
#include "tests/display/displaytest.h"

#include "engine/board.h"

namespace {

// The attack frame of a hanging piece has this same red, so the frame tests put their piece on a
// light square, where the frame shows.
constexpr COLORREF Dark = RGB(192, 0, 0);
constexpr COLORREF Light = RGB(255, 255, 255);

// The mask keeps the top byte zero, as it is in the colours GetPixel returns; a plain complement
// would never compare equal.
COLORREF Inverse(COLORREF c) {
    return ~c & 0xFFFFFF;
}

} // namespace

using BoardTest = DisplayTest;

TEST_F(BoardTest, SquareCornersInBothOrientations) {
    // The squares begin 3 pixels inside the border and are 36 pixels wide, so the eighth one
    // starts at 3 + 7 * 36 = 255.
    const int near = BORDERSIZE + 3, far = BORDERSIZE + 255;
    struct Case {
        int turned, square, x, y;
    } cases[] = {
        {0, Sq("a1"), near, far}, {0, Sq("h8"), far, near}, {0, Sq("h1"), far, far},
        {1, Sq("a1"), far, near}, {1, Sq("h8"), near, far}, {1, Sq("a8"), far, far},
    };
    for (const Case& c : cases) {
        Turned = int16_t(c.turned);
        POINT p = GetSquareXY(c.square);
        EXPECT_EQ(p.x, c.x) << "turned " << c.turned << " square " << c.square;
        EXPECT_EQ(p.y, c.y) << "turned " << c.turned << " square " << c.square;
    }
}

TEST_F(BoardTest, PointsToSquares) {
    // bottomRow is the top edge of rank 1 on the unturned board. A square owns its left and top
    // edges but not the right and bottom ones: a1 spans left to left + 35, and left + 36 is
    // already b1. The eight files end at left + 8 * 36 = left + 288, the first column off the
    // board.
    const int left = BORDERSIZE + 3, bottomRow = BORDERSIZE + 255;
    struct Case {
        const char* what;
        POINT p;
        COLORTYPE player;
        BOOL checkPiece;
        int square;
    } cases[] = {
        {"last column of a1", {left + 35, bottomRow + 10}, white, TRUE, Sq("a1")},
        {"shared edge a1|b1 is b1's", {left + 36, bottomRow + 10}, white, TRUE, Sq("b1")},
        {"shared edge a2/a1 is a1's", {left + 10, bottomRow}, white, TRUE, Sq("a1")},
        {"last row of a2", {left + 10, bottomRow - 1}, white, TRUE, Sq("a2")},
        {"board frame", {BORDERSIZE + 1, bottomRow + 10}, white, FALSE, -1},
        {"right of the squares", {left + 288, bottomRow + 10}, white, FALSE, -1},
        {"label margin", {2, 2}, white, FALSE, -1},
        {"own piece", {left + 4 * 36 + 5, bottomRow - 36 + 5}, white, TRUE, Sq("e2")},
        {"empty square, own piece asked", {left + 4 * 36 + 5, bottomRow - 108}, white, TRUE, -1},
        {"empty square, any square", {left + 4 * 36 + 5, bottomRow - 108}, white, FALSE, Sq("e4")},
        {"opponent's piece, own asked", {left + 4 * 36 + 5, left + 36 + 5}, white, TRUE, -1},
        {"opponent's piece, any", {left + 4 * 36 + 5, left + 36 + 5}, white, FALSE, Sq("e7")},
        {"black picks its own", {left + 4 * 36 + 5, left + 36 + 5}, black, TRUE, Sq("e7")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetValidSquare(c.p, c.player, c.checkPiece), c.square) << c.what;
}

TEST_F(BoardTest, PointsToSquaresOnTheTurnedBoard) {
    Turned = 1;
    // Points well inside the corner squares: near lies 5 pixels into the first column or row, far
    // 30 pixels into the eighth. Adding 36 to near moves one square on, from h1 to g2 when both
    // coordinates change.
    const int near = BORDERSIZE + 3 + 5, far = BORDERSIZE + 255 + 30;
    struct Case {
        POINT p;
        COLORTYPE player;
        int square;
    } cases[] = {
        {{near, near}, white, Sq("h1")},
        {{far, near}, white, Sq("a1")},
        {{near, far}, black, Sq("h8")},
        {{far, far}, black, Sq("a8")},
        {{near + 36, near + 36}, white, Sq("g2")},
        {{near, far}, white, -1}, // Black's rook, White asked
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetValidSquare(c.p, c.player, TRUE), c.square) << c.p.x << "," << c.p.y;
    Turned = 0;
}

// Turning moves a square to another place in the window but must keep its colour: a1 is dark at
// the bottom left and still dark at the top right. Each square is therefore looked up again
// through GetSquareXY after the redraw.
TEST_F(BoardTest, SquareColoursDoNotTurn) {
    for (int turned : {0, 1}) {
        Turned = int16_t(turned);
        PrintBoard();
        // The corner pixel lies outside every piece.
        for (auto [square, colour] : {std::pair{Sq("a1"), Dark},
                                      {Sq("h1"), Light},
                                      {Sq("a8"), Light},
                                      {Sq("e4"), Light},
                                      {Sq("d4"), Dark}}) {
            POINT p = GetSquareXY(square);
            EXPECT_EQ(Pixel(p.x, p.y), colour) << "turned " << turned << " square " << square;
        }
    }
}

TEST_F(BoardTest, LabelsFollowTheOrientation) {
    // A label's plate and character, from the top-left corner of its cell. Only the plate
    // itself: the corners beside its shadow show the window's background pattern, whose
    // phase differs from column to column.
    auto plate = [](int x, int y) {
        return Area(hWndMain, RECT{x - 2, y - 1, x + CHARSIZE + 2, y + LINESIZE + 1});
    };
    // Rank labels are centred in the strip left of the squares, BORDERSIZE + 3 wide. Down the
    // board a label is centred on its square, 18 being half of 36, and the last label lies seven
    // squares further on.
    const int rankX = (BORDERSIZE + 3) / 2 - CHARSIZE / 2;
    const int topY = BORDERSIZE + 18 - LINESIZE / 2, bottomY = topY + 7 * 36;
    const int fileY = BORDERSIZE + 295;
    const int leftX = BORDERSIZE + 18 - CHARSIZE / 2, rightX = leftX + 7 * 36;

    // These are taken from the unturned board that SetUp drew and serve as the reference pictures
    // after the turn.
    const auto one = plate(rankX, bottomY), eight = plate(rankX, topY);
    const auto a = plate(leftX, fileY), h = plate(rightX, fileY);
    // Without this the comparisons below would also pass if the labels were missing or all alike.
    ASSERT_NE(one, eight);
    ASSERT_NE(a, h);

    Turned = 1;
    PrintBoard();
    EXPECT_EQ(plate(rankX, topY), one) << "top-left label reads 1";
    EXPECT_EQ(plate(rankX, bottomY), eight);
    EXPECT_EQ(plate(leftX, fileY), h) << "leftmost letter reads H";
    EXPECT_EQ(plate(rightX, fileY), a);
}

TEST_F(BoardTest, UpdateRedrawsExactlyTheChangedSquares) {
    struct Case {
        const char* what;
        const char* fen;
        MOVETYPE move;
        std::set<int> touched;
    } cases[] = {
        {"capture",
         "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1",
         Move("e4", "d5", pawn, pawn),
         {Sq("e4"), Sq("d5")}},
        {"castling",
         "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         Move("e1", "g1", king, empty, 1),
         {Sq("e1"), Sq("f1"), Sq("g1"), Sq("h1")}},
        {"en passant",
         "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         Move("e5", "d6", pawn, empty, 1),
         {Sq("e5"), Sq("d6"), Sq("d5")}},
        {"promotion with capture",
         "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1",
         Move("e7", "d8", queen, rook, 1),
         {Sq("e7"), Sq("d8")}},
    };
    // Position redraws the whole board and so fills the log; StartLog has to come after it, or
    // every square would count as touched. Perform changes the game's board, and the flushes that
    // UpdateBoard then causes are the ones compared.
    for (const Case& c : cases) {
        Position(c.fen);
        StartLog();
        Perform(c.move, 0);
        UpdateBoard();
        EXPECT_EQ(SquaresTouched(), c.touched) << c.what;
        // Display remembers what is on the screen. If it fell behind Board here, the next update
        // would compare against a stale picture.
        for (int sq = 0; sq < BOARDSIZE; sq++) {
            if (!OnBoard(sq)) continue;
            ASSERT_EQ(Display[sq].piece, Board[sq].piece) << c.what << " " << sq;
        }
        // The picture is the one a full redraw gives.
        auto updated = BoardPixels();
        // The full redraw comes after the incremental picture was read, so squares that should
        // have been repainted but were not show up as a difference.
        PrintBoard();
        EXPECT_EQ(updated, BoardPixels()) << c.what;
    }
}

TEST_F(BoardTest, ColourChangeCountsButStaleEmptyColourDoesNot) {
    // Set-up can turn a piece into the other side's piece of the same kind.
    Board[Sq("e2")].color = black;
    // An empty square's colour means nothing, whatever Display remembers.
    Display[Sq("e4")].color = black;
    // Board and Display now disagree about the colour of e4 while both hold it empty, so only e2
    // may be repainted.
    Board[Sq("e4")].color = white;
    UpdateBoard();
    EXPECT_EQ(SquaresTouched(), std::set<int>{Sq("e2")});
    EXPECT_EQ(Display[Sq("e2")].color, black);
}

// InitDisplay copies Board into Display without painting, so after the move the log stays empty
// although Display already has the pawn on e4. An UpdateBoard after it would find no difference to
// draw, which is why Position follows it with PrintBoard.
TEST_F(BoardTest, InitDisplayDrawsNothing) {
    Perform(Move("e2", "e4", pawn), 0);
    InitDisplay();
    EXPECT_TRUE(flushes.empty());
    EXPECT_EQ(Display[Sq("e4")].piece, pawn);
    EXPECT_EQ(Display[Sq("e2")].piece, empty);
}

TEST_F(BoardTest, AttackFramesAtTheEasyLevel) {
    // The level and the computer's colour are set before Position, because the frames are decided
    // while it draws the board.
    Level = easygame;
    ComputerColor = black;
    // The black pawn on d5 attacks the white knight on the light square e4.
    const char* hanging = "4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1";
    const char* covered = "4k3/8/8/3p4/4N3/3P4/8/4K3 w - - 0 1";
    const POINT e4 = GetSquareXY(Sq("e4"));
    // Samples the middle of the top side, one pixel in from the square's edge; column 18 is half
    // of 36.
    auto frame = [&e4] { return Pixel(e4.x + 18, e4.y + 1); };

    Position(hanging);
    EXPECT_EQ(frame(), RGB(192, 0, 0)) << "a hanging piece gets a red frame";
    EXPECT_EQ(Pixel(e4.x + 1, e4.y + 18), RGB(192, 0, 0));
    EXPECT_EQ(Pixel(e4.x, e4.y), Light) << "the frame lies inside the square";
    EXPECT_EQ(Board[Sq("e4")].attacked, 1);

    Position(covered);
    EXPECT_EQ(frame(), RGB(0, 0, 0)) << "a covered piece gets a black frame";

    // The attacker leaves: the frame goes at the next update, the knight stays.
    Board[Sq("d5")].piece = empty;
    // The pawn was taken off by writing to Board directly, not through Perform, so the piece
    // tables are rebuilt before UpdateBoard works out the attacks.
    CalcPieceTab();
    UpdateBoard();
    EXPECT_EQ(frame(), Light);
    EXPECT_EQ(Board[Sq("e4")].attacked, 0);
    auto updated = BoardPixels();
    // Leaving the easy level makes the full redraw a picture without frames, against which the
    // updated one is checked for leftover pixels.
    Level = normal;
    PrintBoard();
    EXPECT_EQ(updated, BoardPixels()) << "no trace of the frame";
}

TEST_F(BoardTest, NoAttackFramesInArrangeModeOrAtOtherLevels) {
    const char* hanging = "4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1";
    const POINT e4 = GetSquareXY(Sq("e4"));
    // The first case keeps the easy level and turns editing on, so there the absence of a frame is
    // due to arrange mode alone; the other two cases test the level.
    for (auto [level, editing] : {std::pair{easygame, 1}, {normal, 0}, {infinite, 0}}) {
        Level = level;
        Editing = int16_t(editing);
        Position(hanging);
        EXPECT_EQ(Pixel(e4.x + 18, e4.y + 1), Light) << "level " << level << " editing " << editing;
    }
    Editing = 0;
}

TEST_F(BoardTest, HideAttacksRemovesEveryFrame) {
    Level = easygame;
    Position("4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1");
    const POINT e4 = GetSquareXY(Sq("e4"));
    ASSERT_EQ(Pixel(e4.x + 18, e4.y + 1), RGB(192, 0, 0));
    // The level is still easy and the knight still hangs, so the frame can only go because of this
    // call, which must also clear the attacked flag.
    HideAttacks();
    EXPECT_EQ(Pixel(e4.x + 18, e4.y + 1), Light);
    EXPECT_EQ(Board[Sq("e4")].attacked, 0);
}

TEST_F(BoardTest, SelectionIsTheNegativeOfTheWholeSquare) {
    // Both piece colours on both square colours.
    for (const char* name : {"e2", "d1", "e1", "d8", "e8"}) {
        const int square = Sq(name);
        const auto before = SquarePixels(square);
        DrawInvertedBitmap(square);
        const auto inverted = SquarePixels(square);
        ASSERT_EQ(inverted.size(), before.size());
        // Mismatches are counted so that a failure reports one number instead of one message for
        // each pixel of the square.
        size_t wrong = 0;
        for (size_t i = 0; i < before.size(); i++)
            if (inverted[i] != Inverse(before[i])) wrong++;
        EXPECT_EQ(wrong, 0u) << name;
        // Drawing the square normally must bring back exactly the earlier pixels, so a selection
        // leaves no trace.
        DrawNormalBitmap(square);
        EXPECT_EQ(SquarePixels(square), before) << name;
    }
}

TEST_F(BoardTest, PiecesAreDrawnThroughTheirMasks) {
    // Outside its mask a piece leaves the square as it was; inside, it shows exactly its
    // bitmap. Both hold only if every bitmap is black outside the shared mask.
    auto pixelsOf = [](HBITMAP bitmap) {
        BITMAP bm;
        GetObject(bitmap, sizeof bm, &bm);
        HDC mem = CreateCompatibleDC(nullptr);
        // The bitmap belongs to the tables being tested, so it is only borrowed: the old one is
        // selected back before the DC is deleted, which leaves the piece's bitmap free for later
        // drawing.
        HBITMAP old = SelectObject(mem, bitmap);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < bm.bmHeight; y++)
            for (int x = 0; x < bm.bmWidth; x++) pixels.push_back(GetPixel(mem, x, y));
        SelectObject(mem, old);
        DeleteDC(mem);
        return pixels;
    };
    // The bitmap arrays have no entry for an empty square, so a piece's index is its value less
    // one.
    for (int piece = king; piece <= pawn; piece++) {
        const std::vector<COLORREF> mask = pixelsOf(MaskArray[piece - 1]);
        ASSERT_EQ(mask.size(), size_t(SQUARESIZE * SQUARESIZE));
        for (COLORTYPE color : {white, black}) {
            const std::vector<COLORREF> image = pixelsOf(PieceBmpArray[piece - 1][color]);
            ASSERT_EQ(image.size(), mask.size());
            for (auto [name, bare] : {std::pair{"e4", Light}, {"d4", Dark}}) {
                const int square = Sq(name);
                // Clearing first leaves the plain square colour, so each pixel outside the
                // silhouette has one known value to match.
                ClearSquare(square);
                PrintPiece(square, PIECETYPE(piece), color, SRCINVERT);
                const std::vector<COLORREF> drawn = SquarePixels(square);
                size_t wrong = 0, standsOut = 0;
                for (size_t i = 0; i < drawn.size(); i++) {
                    // Black in the mask marks the piece and any other value the surroundings, so a
                    // pixel is expected from the bitmap or from the bare square accordingly.
                    const bool silhouette = mask[i] == RGB(0, 0, 0);
                    wrong += drawn[i] != (silhouette ? image[i] : bare);
                    standsOut += drawn[i] != bare;
                }
                EXPECT_EQ(wrong, 0u) << "piece " << piece << " colour " << color << " on " << name;
                // A mask without any black would pass the check above with nothing drawn.
                // Requiring more than 100 of the 36 * 36 = 1296 pixels to differ from the bare
                // square rules that out, and also catches a piece that blends into its background.
                EXPECT_GT(standsOut, 100u)
                    << "piece " << piece << " colour " << color << " on " << name << " can be seen";
            }
        }
    }
}
