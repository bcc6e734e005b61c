// Drawing: raster operations pixel by pixel, the pixels Rectangle and Polyline cover,
// the point-in-rectangle edges, the line walk, artwork sizes, and what reaches the
// screen when (flush at release, repaint after invalidation).
#include "window_fixture.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A memory context with a colour bitmap of its own, white at first.
class Surface {
public:
    // The context's original bitmap is kept so the destructor can put it back. The white fill
    // gives every picture a known ground, because the bitmap is created without any pixel data.
    Surface(int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    // The order matters: the bitmap is taken out of the context before either of them is deleted.
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    // A copy would hold the same handles and release them a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    HDC dc() const { return dc_; }

    // The picture as rows of characters: '.' white, '#' black, 'o' any other colour.
    std::vector<std::string> Picture() const {
        // One string per row, top to bottom, so a failed comparison can be read as a picture.
        std::vector<std::string> rows;
        for (int y = 0; y < height_; ++y) {
            std::string row;
            for (int x = 0; x < width_; ++x) {
                COLORREF c = GetPixel(dc_, x, y);
                row += c == RGB(255, 255, 255) ? '.' : c == RGB(0, 0, 0) ? '#' : 'o';
            }
            rows.push_back(row);
        }
        return rows;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP old_;
};

// A 1 x 1 monochrome bitmap: white when `white`, else black.
HBITMAP MonoPixel(bool white) {
    // The highest bit is the leftmost pixel. The second byte is padding, as each row of a
    // monochrome bitmap fills a multiple of 16 bits.
    const BYTE bits[2] = {BYTE(white ? 0x80 : 0x00), 0};
    return CreateBitmap(1, 1, 1, 1, bits);
}

// A COLORREF keeps red in its lowest byte. Within each of these colours the three channels differ,
// so a mix-up of channels cannot go unnoticed.
constexpr COLORREF Src = 0x00F0CC0F;  // blue F0, green CC, red 0F
constexpr COLORREF Dst = 0x003C5AA5;  // blue 3C, green 5A, red A5
constexpr COLORREF Text = 0x001E140A; // the context's text colour in the mask cases
constexpr COLORREF Back = 0x00C86432; // its background colour

// Each expected value is plain bit arithmetic per channel. For red, with source 0F and target A5:
// SRCAND gives 05, SRCINVERT gives AA, SRCERASE is source and not target, 0F & 5A = 0A, and
// NOTSRCERASE is the inverse of AF, 50.
TEST(RasterOps, ColourSourceOnColourDestination) {
    struct Case {
        const char* name;
        DWORD rop;
        COLORREF expected;
    } const cases[] = {
        {"SRCCOPY", SRCCOPY, 0x00F0CC0F},         {"SRCAND", SRCAND, 0x00304805},
        {"SRCINVERT", SRCINVERT, 0x00CC96AA},     {"SRCERASE", SRCERASE, 0x00C0840A},
        {"NOTSRCERASE", NOTSRCERASE, 0x00032150}, {"SRCPAINT", SRCPAINT, 0x00FCDEAF},
        {"PATCOPY", PATCOPY, 0x00123456},         {"PATINVERT", PATINVERT, 0x002E6EF3},
        {"DSTINVERT", DSTINVERT, 0x00C3A55A},     {"BLACKNESS", BLACKNESS, 0x00000000},
        {"WHITENESS", WHITENESS, 0x00FFFFFF},
    };
    HBRUSH brush = CreateSolidBrush(0x00123456);
    for (const Case& c : cases) {
        // New surfaces for each case, so one result does not become the next case's target.
        Surface src(1, 1), dst(1, 1);
        SetPixel(src.dc(), 0, 0, Src);
        SetPixel(dst.dc(), 0, 0, Dst);
        HBRUSH old = SelectObject(dst.dc(), brush);
        EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, c.rop)) << c.name;
        EXPECT_EQ(GetPixel(dst.dc(), 0, 0), c.expected) << c.name;
        // The brush must leave the context before the surface goes and before the final
        // DeleteObject, which refuses a brush in use.
        SelectObject(dst.dc(), old);
    }
    DeleteObject(brush);
}

// The mask pixel is first turned into a colour, then combined. White and-ed with background C86432
// on target 3C5AA5 gives 08, 40 and 20, channel by channel. With the default colours white is all
// ones, so SRCAND keeps the target and black clears it.
TEST(RasterOps, MaskSourceTakesTheContextColours) {
    // A monochrome source on a colour surface: black is the text colour, white the
    // background colour; with the default black and white a mask cuts and keeps.
    struct Case {
        const char* name;
        bool white;
        bool contextColours;
        DWORD rop;
        COLORREF expected;
    } const cases[] = {
        {"black copied", false, true, SRCCOPY, Text},
        {"white copied", true, true, SRCCOPY, Back},
        {"white and-ed", true, true, SRCAND, 0x00084020},
        {"black xor-ed", false, true, SRCINVERT, 0x00224EAF},
        {"mask black cuts", false, false, SRCAND, 0x00000000},
        {"mask white keeps", true, false, SRCAND, Dst},
        {"mask white erases", true, false, SRCERASE, 0x00C3A55A},
        {"mask black not-erases", false, false, NOTSRCERASE, 0x00C3A55A},
    };
    for (const Case& c : cases) {
        HDC src = CreateCompatibleDC(nullptr);
        HBITMAP mask = MonoPixel(c.white);
        HBITMAP old = SelectObject(src, mask);
        Surface dst(1, 1);
        SetPixel(dst.dc(), 0, 0, Dst);
        // The colours are set on the target's context; the mask's own context is left as created.
        if (c.contextColours) {
            SetTextColor(dst.dc(), Text);
            SetBkColor(dst.dc(), Back);
        }
        BitBlt(dst.dc(), 0, 0, 1, 1, src, 0, 0, c.rop);
        EXPECT_EQ(GetPixel(dst.dc(), 0, 0), c.expected) << c.name;
        SelectObject(src, old);
        DeleteDC(src);
        DeleteObject(mask);
    }
}

// The reverse direction: a colour pixel becomes white in the mask when it equals the background
// colour set on the target context, and black otherwise. This is how a mask can be cut from a
// picture with one background colour.
TEST(RasterOps, ColourSourceOnAMaskIsWhiteWhereItIsTheBackgroundColour) {
    for (auto [colour, expected] :
         {std::pair{Back, RGB(255, 255, 255)}, std::pair{Src, RGB(0, 0, 0)}}) {
        Surface src(1, 1);
        SetPixel(src.dc(), 0, 0, colour);
        HDC dst = CreateCompatibleDC(nullptr);
        HBITMAP mask = CreateBitmap(1, 1, 1, 1, nullptr);
        HBITMAP old = SelectObject(dst, mask);
        SetBkColor(dst, Back);
        BitBlt(dst, 0, 0, 1, 1, src.dc(), 0, 0, SRCCOPY);
        EXPECT_EQ(GetPixel(dst, 0, 0), expected) << std::hex << colour;
        SelectObject(dst, old);
        DeleteDC(dst);
        DeleteObject(mask);
    }
}

TEST(RasterOps, BlitsAreClippedToBothSurfaces) {
    Surface src(3, 3), dst(4, 4);
    PatBlt(src.dc(), 0, 0, 3, 3, BLACKNESS);
    // Half of the source lies left of its surface, half of the target below its own.
    BitBlt(dst.dc(), 1, 2, 4, 4, src.dc(), -2, 0, SRCCOPY);
    // Source columns 0 and 1 would land on target columns 3 and 4, of which just 3 exists. Rows 0
    // and 1 land on 2 and 3, and the rest falls below the surface. Target pixels without a source
    // pixel stay white.
    EXPECT_EQ(dst.Picture(), (std::vector<std::string>{
                                 "....",
                                 "....",
                                 "...#",
                                 "...#",
                             }));
}

// A copy that read pixels it had just written would smear: (0, 0) goes to (1, 1), which would then
// be read as black and carried on to (2, 2). The two cases move in opposite directions, so no
// single fixed copying order gets both right.
TEST(RasterOps, ABlitWithinOneSurfaceReadsTheSourceAsItWas) {
    // A bar of four pixels moved one pixel over itself, down-right and up-left.
    struct Case {
        int barX, barTop, x, y, xSrc, ySrc;
        std::vector<std::string> expected;
    } const cases[] = {
        {0, 0, 1, 1, 0, 0, {"#....", "##...", "##...", "##...", ".#..."}},
        {4, 1, 0, 0, 1, 1, {"...#.", "...##", "...##", "...##", "....#"}},
    };
    for (const Case& c : cases) {
        Surface s(5, 5);
        for (int i = 0; i < 4; ++i) SetPixel(s.dc(), c.barX, c.barTop + i, RGB(0, 0, 0));
        BitBlt(s.dc(), c.x, c.y, 4, 4, s.dc(), c.xSrc, c.ySrc, SRCCOPY);
        EXPECT_EQ(s.Picture(), c.expected) << "to " << c.x << "," << c.y;
    }
}

TEST(RasterOps, PatternBrushTilesFromTheSurfaceOrigin) {
    // A monochrome 8 x 8 checker: black pixels take the text colour, white the background.
    BYTE bits[16];
    for (int row = 0; row < 8; ++row) {
        // A set bit is white. Row 0 is 10101010, so its even columns are white and its odd ones
        // black; row 1 is the other way round.
        bits[2 * row] = row % 2 ? 0x55 : 0xAA;
        bits[2 * row + 1] = 0;
    }
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern); // the brush keeps its own copy
    Surface s(10, 3);
    SelectObject(s.dc(), brush);
    // The fill starts at column 1, which is black in row 0 because tiles are counted from the
    // surface's corner. Counted from the fill's own corner, that pixel would be white. Column 0
    // lies outside the fill and stays as it was.
    PatBlt(s.dc(), 1, 0, 9, 3, PATCOPY);
    EXPECT_EQ(s.Picture(), (std::vector<std::string>{
                               ".#.#.#.#.#",
                               "..#.#.#.#.",
                               ".#.#.#.#.#",
                           }));
    // The colours are taken when the fill is made, not when the brush was created, so the same
    // brush now paints in red.
    SetTextColor(s.dc(), RGB(200, 0, 0));
    PatBlt(s.dc(), 0, 0, 2, 1, PATCOPY);
    EXPECT_EQ(GetPixel(s.dc(), 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(s.dc(), 1, 0), RGB(200, 0, 0));
    // The surface outlives the brush here, so the brush is swapped for a stock one before it can
    // be deleted.
    SelectObject(s.dc(), GetStockBrush(WHITE_BRUSH));
    DeleteObject(brush);
}

// A fill taller than the pattern: every row of the area, not only its first eight, shows
// the pattern row of its own surface row.
TEST(RasterOps, PatternFillRepeatsEachRowOfThePattern) {
    BYTE bits[16] = {};
    // Clears one bit per row: row 0 is 7F, row 1 is BF. The cast drops the higher bits that ~ sets
    // in the int.
    for (int row = 0; row < 8; ++row) bits[2 * row] = BYTE(~(0x80 >> row)); // a black diagonal
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    Surface s(12, 22);
    SelectObject(s.dc(), brush);
    // Covers rows 3 to 20, 18 in all, which is more than two full heights of the pattern. Row 3
    // has its black pixel at column 3, and so does row 11, eight rows further down.
    PatBlt(s.dc(), 1, 3, 10, 18, PATCOPY);
    std::vector<std::string> expected(22, std::string(12, '.'));
    for (int y = 3; y < 21; ++y)
        for (int x = 1; x < 11; ++x)
            if (x % 8 == y % 8) expected[y][x] = '#';
    EXPECT_EQ(s.Picture(), expected);
    SelectObject(s.dc(), GetStockBrush(WHITE_BRUSH));
    DeleteObject(brush);
}

// Follows one brush and one pen through selection, refused deletion, release and deletion. An
// object can be deleted once no context holds it, whether it was replaced by another or its
// context was deleted.
TEST(Objects, APenOrBrushInUseIsNotDeleted) {
    // Done before the count is taken; otherwise their creation on first use would look like a leak
    // at the end.
    GetStockPen(BLACK_PEN); // the stock objects are made on first use
    GetStockBrush(WHITE_BRUSH);
    const int before = GdiObjectCount();
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 160));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(160, 0, 0));
    SelectObject(a, brush);
    SelectObject(b, brush);
    SelectObject(a, pen);
    EXPECT_FALSE(DeleteObject(brush)) << "selected in two contexts";
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(a, GetStockBrush(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(brush)) << "still selected in one";
    DeleteDC(b); // a context that goes lets go of its objects
    EXPECT_TRUE(DeleteObject(brush));
    // Selecting another pen returns the one that was in use and frees it, so the next line can
    // delete it.
    EXPECT_EQ(SelectObject(a, GetStockPen(BLACK_PEN)), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(GetStockBrush(WHITE_BRUSH))) << "stock objects stay";
    DeleteDC(a);
    EXPECT_EQ(GdiObjectCount(), before) << "nothing left behind";
}

// The rectangle (1, 1, 6, 5) covers columns 1 to 5 and rows 1 to 4. Without a pen the fill gives
// up one more column and row, ending at column 4 and row 3.
TEST(Shapes, RectangleLeavesOutItsRightAndBottomEdges) {
    struct Case {
        const char* name;
        int pen;   // stock pen
        int brush; // stock brush
        std::vector<std::string> expected;
    } const cases[] = {
        {"outline and fill",
         BLACK_PEN,
         GRAY_BRUSH,
         {
             "........",
             ".#####..",
             ".#ooo#..",
             ".#ooo#..",
             ".#####..",
             "........",
         }},
        {"no pen: the fill stops one short",
         NULL_PEN,
         GRAY_BRUSH,
         {
             "........",
             ".oooo...",
             ".oooo...",
             ".oooo...",
             "........",
             "........",
         }},
        {"no brush: the outline alone",
         BLACK_PEN,
         NULL_BRUSH,
         {
             "........",
             ".#####..",
             ".#...#..",
             ".#...#..",
             ".#####..",
             "........",
         }},
    };
    for (const Case& c : cases) {
        Surface s(8, 6);
        SelectObject(s.dc(), GetStockPen(c.pen));
        SelectObject(s.dc(), GetStockBrush(c.brush));
        Rectangle(s.dc(), 1, 1, 6, 5);
        EXPECT_EQ(s.Picture(), c.expected) << c.name;
    }
}

// Inner corners are drawn and just the end of the whole line is missing: (5, 1) is black, while
// column 5 stops at row 3.
TEST(Shapes, PolylineLeavesOutTheLastPoint) {
    Surface s(7, 6);
    const POINT corner[] = {{1, 1}, {5, 1}, {5, 4}};
    Polyline(s.dc(), corner, 3);
    const POINT diagonal[] = {{0, 5}, {3, 2}};
    Polyline(s.dc(), diagonal, 2);
    EXPECT_EQ(s.Picture(), (std::vector<std::string>{
                               ".......",
                               ".#####.",
                               ".....#.",
                               "..#..#.",
                               ".#.....",
                               "#......",
                           }))
        << "the last points (5,4) and (3,2) are left out";
}

// Each way along, a wide pen's dots lie right of and below the points, the last one left out.
TEST(Shapes, AWidePenLineCoversItsDotsInEveryDirection) {
    // Each point of a 2-pixel pen covers its own pixel and the ones to the right, below and
    // diagonal. Going left from 5 to 1 draws points 5, 4, 3 and 2, so columns 2 to 6 are black;
    // going right draws 1 to 4, so columns 1 to 5 are.
    const std::string none = ".......", across = "..#####", along = ".#####.", upright = "..##...";
    struct Case {
        const char* name;
        POINT from, to;
        std::vector<std::string> expected;
    } const cases[] = {
        {"left", {5, 2}, {1, 2}, {none, none, across, across, none, none}},
        {"right", {1, 2}, {5, 2}, {none, none, along, along, none, none}},
        {"up", {2, 4}, {2, 0}, {none, upright, upright, upright, upright, upright}},
        {"down", {2, 0}, {2, 4}, {upright, upright, upright, upright, upright, none}},
    };
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    for (const Case& c : cases) {
        Surface s(7, 6);
        HPEN old = SelectObject(s.dc(), pen);
        const POINT line[] = {c.from, c.to};
        Polyline(s.dc(), line, 2);
        EXPECT_EQ(s.Picture(), c.expected) << c.name;
        SelectObject(s.dc(), old);
    }
    DeleteObject(pen);
}

// With a left edge of 10 and a width of 36, column 45 is inside and 46 belongs to the next square,
// so neighbouring squares share no point.
TEST(Shapes, PtInRectCountsLeftAndTopButNotRightAndBottom) {
    const RECT r{10, 20, 46, 56}; // one square of 36 x 36
    struct Case {
        POINT pt;
        BOOL inside;
    } const cases[] = {
        {{10, 20}, TRUE}, {{45, 55}, TRUE},  {{46, 20}, FALSE}, {{10, 56}, FALSE},
        {{9, 30}, FALSE}, {{30, 19}, FALSE}, {{46, 56}, FALSE}, {{28, 38}, TRUE},
    };
    for (const Case& c : cases) EXPECT_EQ(PtInRect(&r, c.pt), c.inside) << c.pt.x << "," << c.pt.y;
    // Width zero: the left edge that would count is also the right edge that does not.
    const RECT empty{5, 5, 5, 9};
    EXPECT_FALSE(PtInRect(&empty, POINT{5, 6})) << "an empty rectangle holds no point";
}

// Collects the points LineDDA reports. It is shared by the tests below, so each clears it before
// every walk.
std::vector<std::pair<int, int>> walked;
void Record(int x, int y, LPSTR) {
    walked.emplace_back(x, y);
}

// The number of points is the larger of the two distances: 4 for (2, 3) to (6, 3), and none at all
// when start and end are the same.
TEST(LineDDA, EveryPointFromTheStartToBeforeTheEnd) {
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        Points expected;
    } const cases[] = {
        {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {0, 0, -3, 3, {{0, 0}, {-1, 1}, {-2, 2}}},
        {7, 7, 7, 7, {}},
    };
    for (const Case& c : cases) {
        walked.clear();
        LineDDA(c.x1, c.y1, c.x2, c.y2, Record, nullptr);
        EXPECT_EQ(walked, c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

// Checks the shape of a walk instead of listing its points. Every step moves exactly one along the
// longer axis and at most one along the other. The first line, 252 wide and 72 high, therefore has
// 252 points.
TEST(LineDDA, OneStepAlongTheLongerAxisAtATime) {
    // Slides between squares, shallow and steep, in all four directions.
    const int lines[][4] = {{18, 18, 270, 90}, {270, 90, 18, 18}, {0, 0, 5, -17}, {-4, 9, 30, 0}};
    for (const auto& l : lines) {
        walked.clear();
        LineDDA(l[0], l[1], l[2], l[3], Record, nullptr);
        int dx = l[2] - l[0], dy = l[3] - l[1];
        bool wide = std::abs(dx) >= std::abs(dy);
        // Stops the test on a wrong count, as the lines below rely on a walk that is not empty.
        ASSERT_EQ(int(walked.size()), std::max(std::abs(dx), std::abs(dy)));
        EXPECT_EQ(walked.front(), std::pair(l[0], l[1]));
        // Runs one index past the last point and uses the line's end there, so the walk must also
        // stop exactly one step short of its end.
        for (size_t i = 1; i <= walked.size(); ++i) {
            auto [px, py] = walked[i - 1];
            auto [x, y] = i < walked.size() ? walked[i] : std::pair(l[2], l[3]);
            int major = wide ? x - px : y - py, minor = wide ? y - py : x - px;
            EXPECT_EQ(std::abs(major), 1) << "step " << i;
            EXPECT_LE(std::abs(minor), 1) << "step " << i;
        }
    }
}

// The sizes are logical ones, independent of how many device pixels a surface keeps for each. A
// mask reports 1 bit per pixel, coloured artwork 32.
TEST(Artwork, BitmapsReportTheirLogicalSize) {
    struct Case {
        const char* name;
        int size;
        int bits;
    } const cases[] = {
        {"WKingBmp", 36, 32}, {"BPawnBmp", 36, 32}, {"KMaskBmp", 36, 1}, {"BKBrushBmp", 8, 32}};
    for (const Case& c : cases) {
        HBITMAP b = LoadBitmap(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        BITMAP info;
        ASSERT_EQ(GetObject(b, sizeof info, &info), int(sizeof info));
        EXPECT_EQ(info.bmWidth, c.size) << c.name;
        EXPECT_EQ(info.bmHeight, c.size) << c.name;
        EXPECT_EQ(info.bmBitsPixel, c.bits) << c.name;
        DeleteObject(b);
    }
    // An unknown name gives null, not an empty bitmap.
    EXPECT_EQ(LoadBitmap("NoSuchBmp"), nullptr);
}

// Every device pixel of a bitmap, through a memory context.
std::vector<COLORREF> DevicePixels(HBITMAP bitmap) {
    std::vector<COLORREF> pixels;
    // A missing bitmap gives an empty list, so the preload test can compare names without a
    // resource in the same way as the others.
    if (!bitmap) return pixels;
    BITMAP info;
    GetObject(bitmap, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP old = SelectObject(dc, bitmap);
    // The surface may hold several device pixels per logical one; at a scale of 2, a 36 x 36
    // bitmap gives 72 x 72 values.
    const int s = GetSurfaceScale(dc);
    for (int y = 0; y < info.bmHeight * s; ++y)
        for (int x = 0; x < info.bmWidth * s; ++x) pixels.push_back(GetDevicePixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

// Bitmaps read ahead are the ones LoadBitmap reads itself, each handed out once; a name
// without a resource stays without a bitmap.
TEST(Artwork, APreloadedBitmapIsTheOneReadDirectly) {
    // The first two names have a resource and the last has none, which is what the check i < 2
    // below stands for.
    const char* const names[] = {"KMaskBmp", "WKingBmp", "NoSuchBmp"};
    std::vector<std::vector<COLORREF>> direct;
    for (const char* name : names) {
        HBITMAP b = LoadBitmap(name);
        direct.push_back(DevicePixels(b));
        if (b) DeleteObject(b);
    }
    PreloadBitmaps(names, 3);
    // Round 0 can take what was read ahead. In round 1 those bitmaps have been handed out and
    // deleted, so equal pixels also show that a later caller does not get a spent one.
    for (int round = 0; round < 2; ++round) // the second reads again, without the preload
        for (int i = 0; i < 3; ++i) {
            HBITMAP b = LoadBitmap(names[i]);
            EXPECT_EQ(b != nullptr, i < 2) << names[i];
            EXPECT_EQ(DevicePixels(b), direct[i]) << names[i] << " round " << round;
            if (b) DeleteObject(b);
        }
}

// Grey 255 makes a pure black and white image, which is loaded with 1 bit per pixel. A value of
// 192 is enough to keep the image at 32 bits, with its grey unchanged.
TEST(Artwork, OnlyPureBlackAndWhiteImagesBecomeMasks) {
    // Grey-scale image files of two pixels: black and white, and black and light grey.
    struct Case {
        const char* name;
        BYTE second;
        int bits;
        COLORREF pixel;
    } const cases[] = {{"mask", 255, 1, RGB(255, 255, 255)},
                       {"grey art", 192, 32, RGB(192, 192, 192)}};
    for (const Case& c : cases) {
        std::string path = ::testing::TempDir() + "/quendal-" + c.name + ".pgm";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // A short text header, 2 x 1 pixels with a maximum of 255, then one byte per pixel. The
        // first of them is 0, so the file has to be written in binary mode and by format, not as a
        // C string.
        std::fprintf(f, "P5\n2 1\n255\n%c%c", 0, c.second);
        std::fclose(f);
        HBITMAP b = LoadBitmapFile(path.c_str(), nullptr);
        ASSERT_NE(b, nullptr) << c.name;
        BITMAP info;
        GetObject(b, sizeof info, &info);
        EXPECT_EQ(info.bmBitsPixel, c.bits) << c.name;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP old = SelectObject(dc, b);
        EXPECT_EQ(GetPixel(dc, 1, 0), c.pixel) << c.name;
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(b);
        std::remove(path.c_str());
    }
}

TEST(Text, TheScreenFontsMetricsArePinned) {
    // The panel's line and character sizes come from these; the font is loaded from its
    // file, so they are the same on every machine.
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(nullptr, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    // This average is a different measure from the width in DialogBaseUnits, which the dialog
    // tests pin at 9.
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    SIZE digits, one;
    GetTextExtentPoint(nullptr, "0000", 4, &digits);
    GetTextExtentPoint(nullptr, "0", 1, &one);
    // Four digits measure exactly four times one, so no rounding or spacing creeps in between
    // them.
    EXPECT_EQ(digits.cx, 4 * one.cx) << "digits line up in fixed-format fields";
    EXPECT_EQ(digits.cy, tm.tmHeight);
}

// In opaque mode the background colour fills the measured cell and nothing more; in transparent
// mode the ground stays white.
TEST(Text, AnOpaqueCellCoversExactlyTheTextsExtent) {
    const COLORREF bk = RGB(0, 0, 200);
    SIZE size;
    GetTextExtentPoint(nullptr, "Ab", 2, &size);
    for (int mode : {OPAQUE, TRANSPARENT}) {
        // The text starts at (2, 2), so there are 2 spare pixels left and above and 4 right and
        // below for the probes outside the cell.
        Surface s(size.cx + 6, size.cy + 6);
        SetBkColor(s.dc(), bk);
        SetTextColor(s.dc(), RGB(0, 0, 0));
        SetBkMode(s.dc(), mode);
        TextOut(s.dc(), 2, 2, "Ab", 2);
        COLORREF cell = mode == OPAQUE ? bk : RGB(255, 255, 255);
        struct Probe {
            int x, y;
            COLORREF expected;
        } const probes[] = {
            {2, 2, cell},
            {2 + size.cx - 1, 2 + size.cy - 1, cell},
            {1, 2, RGB(255, 255, 255)},
            {2 + size.cx, 2, RGB(255, 255, 255)},
            {2, 2 + size.cy, RGB(255, 255, 255)},
        };
        for (const Probe& p : probes)
            EXPECT_EQ(GetPixel(s.dc(), p.x, p.y), p.expected)
                << mode << " at " << p.x << "," << p.y;
        // Counts every pixel that differs from the cell's colour, so softened letter edges count
        // as well as black ones.
        int ink = 0;
        for (int y = 2; y < 2 + size.cy; ++y)
            for (int x = 2; x < 2 + size.cx; ++x) ink += GetPixel(s.dc(), x, y) != cell;
        EXPECT_GT(ink, 20) << "the letters drawn over the cell";
    }
}

// A window whose Paint fills a band in its colour, counting the paints.
class BandWindow : public RecordingWindow {
public:
    BandWindow() : RecordingWindow(nullptr, "Band", 10, 10, 60, 40) {}
    // Fills columns 10 to 29 and rows 10 to 19 and leaves the rest alone. The tests use (15, 15)
    // as a point inside the band and (50, 30) as one that Paint does not touch.
    void Paint(HDC hdc, PAINTSTRUCT& ps) override {
        ++paints;
        area = ps.rcPaint;
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 160));
        HBRUSH old = SelectObject(hdc, brush);
        PatBlt(hdc, 10, 10, 20, 10, PATCOPY);
        SelectObject(hdc, old);
        DeleteObject(brush);
    }
    int paints = 0;
    // The area of the latest paint; it has a value once Paint has run.
    RECT area;
};

// Filled by the flush hook and emptied in SetUp, so a test counts its own flushes.
std::vector<std::pair<HWND, RECT>> flushes;
void CountFlush(HWND hwnd, const RECT& area) {
    flushes.emplace_back(hwnd, area);
}

// Starts each test with a shown window that has been painted once and an empty list of flushes.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        ShowWindow(&window, SW_SHOW);
        // The first paint happens here, before the hook is set, so it is not counted as a flush.
        DispatchAll();
        flushes.clear();
        SetFlushHook(CountFlush);
    }
    void TearDown() override {
        // The hook goes first, so that destroying the window cannot add to the list; the queue is
        // then emptied for the next test.
        SetFlushHook(nullptr);
        window.Destroy();
        DiscardQueue();
    }
    BandWindow window;
};

TEST_F(ScreenTest, EachReleaseShowsWhatWasDrawnBeforeItReturns) {
    HDC hdc = GetDC(&window);
    SelectObject(hdc, GetStockBrush(BLACK_BRUSH));
    PatBlt(hdc, 40, 5, 6, 4, PATCOPY);
    EXPECT_TRUE(flushes.empty()) << "nothing is shown before the release";
    ReleaseDC(&window, hdc);
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(flushes[0].first, &window);
    const RECT& a = flushes[0].second;
    // The flushed area may be larger than the drawing but must contain it: columns 40 to 45 and
    // rows 5 to 8.
    EXPECT_TRUE(a.left <= 40 && a.top <= 5 && a.right >= 46 && a.bottom >= 9);
    EXPECT_EQ(GetScreenPixel(&window, 42, 6), RGB(0, 0, 0));

    ReleaseDC(&window, GetDC(&window));
    EXPECT_EQ(flushes.size(), 1u) << "a context that drew nothing flushes nothing";

    // Drawing on the hidden window still works, but the count has to stay at 1.
    ShowWindow(&window, SW_HIDE);
    hdc = GetDC(&window);
    PatBlt(hdc, 0, 0, 5, 5, BLACKNESS);
    ReleaseDC(&window, hdc);
    EXPECT_EQ(flushes.size(), 1u) << "a hidden window has no screen to flush to";
}

TEST_F(ScreenTest, InvalidateRectRepaintsAClearedSurfaceThroughPaint) {
    EXPECT_EQ(GetScreenPixel(&window, 15, 15), RGB(0, 0, 160)) << "the first paint";
    HDC hdc = GetDC(&window);
    PatBlt(hdc, 0, 0, 60, 40, WHITENESS);
    ReleaseDC(&window, hdc);
    EXPECT_EQ(GetScreenPixel(&window, 15, 15), RGB(255, 255, 255));

    int before = window.paints;
    // The areas do not touch. Paint receives the one rectangle around both, 0 to 60 across and 0
    // to 40 down, which includes the gap between them.
    const RECT left{0, 0, 20, 40}, right{40, 0, 60, 20};
    InvalidateRect(&window, &left, FALSE);
    InvalidateRect(&window, &right, FALSE);
    EXPECT_EQ(window.paints, before) << "Paint runs from our loop, not from the call";
    DispatchAll();
    EXPECT_EQ(window.paints, before + 1) << "the two areas are painted together";
    EXPECT_EQ(window.area.left, 0);
    EXPECT_EQ(window.area.right, 60);
    EXPECT_EQ(window.area.bottom, 40);
    EXPECT_EQ(GetScreenPixel(&window, 15, 15), RGB(0, 0, 160));
    EXPECT_FALSE(flushes.empty()) << "the paint is shown at once too";
}

// The surface is made black first, so white at (50, 30) can come from the erasing alone. Without
// erasing, that pixel stays black although Paint has run.
TEST_F(ScreenTest, ErasingBeforePaintUsesTheClassBackground) {
    for (BOOL erase : {FALSE, TRUE}) {
        HDC hdc = GetDC(&window);
        PatBlt(hdc, 0, 0, 60, 40, BLACKNESS);
        ReleaseDC(&window, hdc);
        InvalidateRect(&window, nullptr, erase);
        DispatchAll();
        EXPECT_EQ(GetScreenPixel(&window, 15, 15), RGB(0, 0, 160)) << "Paint ran";
        EXPECT_EQ(GetScreenPixel(&window, 50, 30), erase ? RGB(255, 255, 255) : RGB(0, 0, 0))
            << "erase " << erase;
    }
}

// SetAnimationPacing returns the value it replaces. The first call must therefore give 0, and the
// second puts that back and returns the 5, so later tests are not slowed down.
TEST_F(ScreenTest, SlidesAreNotPacedOffscreen) {
    int pacing = SetAnimationPacing(5);
    EXPECT_EQ(pacing, 0) << "tests run at full speed";
    EXPECT_EQ(SetAnimationPacing(pacing), 5);
}

} // namespace
