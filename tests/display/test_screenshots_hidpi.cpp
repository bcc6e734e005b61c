// The window on a screen of twice the resolution: the same logical layout, the pieces
// from their 72 x 72 artwork, and a picture of it for people to look at.
#include "tests/display/displaytest.h"

#include "platform/simulate.h"

#include <cstdlib>
#include <filesystem>

// Before Qt starts: the offscreen screen then reports a device pixel ratio of 2.
static const bool TwiceTheResolution = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

using HiDpiTest = DisplayTest;

TEST_F(HiDpiTest, PiecesUseTheirFineArtwork) {
    ASSERT_TRUE(TwiceTheResolution);
    HDC dc = GetDC(hWndMain);
    const int scale = GetSurfaceScale(dc);
    ReleaseDC(hWndMain, dc);
    if (scale != 2) GTEST_SKIP() << "the platform did not take the scale factor";

    // Logical geometry is the same as at 1x.
    EXPECT_EQ(GetSquareXY(Sq("a1")).x, BORDERSIZE + 3);
    // Some 2 x 2 block of device pixels in each piece is not of one colour: the image
    // is drawn from the 72 x 72 variant, not the 36 x 36 one doubled.
    for (const char* name : {"e1", "d8", "b1", "g8", "a2", "h7"}) {
        const POINT p = GetSquareXY(Sq(name));
        HDC hdc = GetDC(hWndMain);
        int fine = 0;
        for (int y = 0; y < SQUARESIZE; y++)
            for (int x = 0; x < SQUARESIZE; x++) {
                const int dx = 2 * (p.x + x), dy = 2 * (p.y + y);
                const COLORREF c = GetDevicePixel(hdc, dx, dy);
                fine += GetDevicePixel(hdc, dx + 1, dy) != c ||
                        GetDevicePixel(hdc, dx, dy + 1) != c ||
                        GetDevicePixel(hdc, dx + 1, dy + 1) != c;
            }
        ReleaseDC(hWndMain, hdc);
        EXPECT_GT(fine, 0) << name;
    }

    ColorToPlay(white);
    PrintClock("00:05");
    PrintMove(0, white, Move("e2", "e4", pawn), 65.3);
    PrintCurLevel();
    PrintDepth(" 5 Ng1-f3");
    std::filesystem::create_directories(QUENDAL_SCREENSHOT_DIR);
    const std::string path = std::string(QUENDAL_SCREENSHOT_DIR) + "/board-2x.png";
    EXPECT_TRUE(SaveWindowImage(hWndMain, path.c_str()));
}
