// On a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set before the window system
// starts): surfaces at device resolution, artwork from its 2x variant and never blurred
// up, logical sizes and coordinates unchanged.
#include "window_fixture.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// The screen's scale is fixed when the window system starts, on first use.
const bool DoubleScale = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

// Whether every 2 x 2 block of device pixels of the context's first `size` x `size`
// logical pixels is one colour (what a 1x picture doubled looks like).
bool AllBlocksUniform(HDC dc, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            COLORREF c = GetDevicePixel(dc, 2 * x, 2 * y);
            if (GetDevicePixel(dc, 2 * x + 1, 2 * y) != c ||
                GetDevicePixel(dc, 2 * x, 2 * y + 1) != c ||
                GetDevicePixel(dc, 2 * x + 1, 2 * y + 1) != c)
                return false;
        }
    return true;
}

std::string Art(const char* file) {
    return std::string(QUENDAL_SOURCE_DIR) + "/resources/bitmaps/" + file;
}

class HighDpiTest : public ::testing::Test {
protected:
    void SetUp() override { dc = CreateCompatibleDC(nullptr); }
    void TearDown() override { DeleteDC(dc); }
    HDC dc = nullptr;
};

TEST_F(HighDpiTest, SurfacesHaveTheScreensResolution) {
    ASSERT_TRUE(DoubleScale);
    ASSERT_EQ(GetSurfaceScale(dc), 2) << "QT_SCALE_FACTOR=2 should give a scale-2 screen";
    RecordingWindow w(nullptr, "Sharp", 10, 10, 40, 30);
    ASSERT_TRUE(w.Create());
    ShowWindow(&w, SW_SHOW);
    DispatchAll();
    HDC hdc = GetDC(&w);
    EXPECT_EQ(GetSurfaceScale(hdc), 2);
    RECT client;
    GetClientRect(&w, &client);
    EXPECT_EQ(client.right, 40) << "coordinates stay logical";
    PatBlt(hdc, 0, 0, 40, 30, WHITENESS);
    Rectangle(hdc, 1, 1, 4, 4);
    // A logical pixel of the outline is 2 x 2 device pixels, next to white ones.
    EXPECT_EQ(GetDevicePixel(hdc, 2, 2), RGB(0, 0, 0));
    EXPECT_EQ(GetDevicePixel(hdc, 3, 3), RGB(0, 0, 0));
    EXPECT_EQ(GetDevicePixel(hdc, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetDevicePixel(hdc, 4, 4), RGB(255, 255, 255));
    // Text is drawn at device resolution: its edges do not follow the logical grid.
    TextOut(hdc, 8, 8, "Kg", 2);
    std::set<COLORREF> shades;
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) shades.insert(GetDevicePixel(hdc, x, y));
    EXPECT_GT(shades.size(), 2u);
    HDC probe = CreateCompatibleDC(hdc);
    HBITMAP copy = CreateCompatibleBitmap(hdc, 24, 24);
    HBITMAP old = SelectObject(probe, copy);
    BitBlt(probe, 0, 0, 24, 24, hdc, 8, 8, SRCCOPY);
    EXPECT_FALSE(AllBlocksUniform(probe, 24)) << "text as sharp as the screen allows";
    SelectObject(probe, old);
    DeleteObject(copy);
    DeleteDC(probe);
    ReleaseDC(&w, hdc);
    w.Destroy();
    DiscardQueue();
}

TEST_F(HighDpiTest, ArtworkUsesItsDoubleVariantAndReportsItsLogicalSize) {
    HBITMAP fine = LoadBitmap("WKingBmp");
    ASSERT_NE(fine, nullptr);
    BITMAP info;
    GetObject(fine, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 36);
    EXPECT_EQ(info.bmHeight, 36);
    HBITMAP old = SelectObject(dc, fine);
    EXPECT_NE(GetDevicePixel(dc, 71, 71), 0xFFFFFFFFu) << "72 x 72 device pixels";
    EXPECT_EQ(GetDevicePixel(dc, 72, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(AllBlocksUniform(dc, 36)) << "the detail of the 2x drawing";
    SelectObject(dc, old);
    DeleteObject(fine);
}

TEST_F(HighDpiTest, ArtworkWithoutADoubleVariantIsDoubledNotBlurred) {
    const char* const files[] = {"WKingBmp.png", "KMaskBmp.png"};
    for (const char* file : files) {
        HBITMAP plain = LoadBitmapFile(Art(file).c_str(), nullptr);
        ASSERT_NE(plain, nullptr) << file;
        BITMAP info;
        GetObject(plain, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 36) << file;
        HBITMAP old = SelectObject(dc, plain);
        EXPECT_TRUE(AllBlocksUniform(dc, 36)) << file;
        SelectObject(dc, old);
        DeleteObject(plain);
    }
}

TEST_F(HighDpiTest, BlitsCarryDeviceDetailBetweenSurfaces) {
    // The mask cuts the piece's shape at device resolution, as the board draws it.
    HBITMAP mask = LoadBitmap("KMaskBmp");
    HBITMAP piece = LoadBitmap("WKingBmp");
    ASSERT_TRUE(mask && piece);
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP square = CreateCompatibleBitmap(target, 36, 36);
    HBITMAP oldTarget = SelectObject(target, square);
    PatBlt(target, 0, 0, 36, 36, WHITENESS);
    HBITMAP old = SelectObject(dc, piece);
    BitBlt(target, 0, 0, 36, 36, dc, 0, 0, SRCCOPY);
    int differing = 0;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x)
            differing += GetDevicePixel(target, x, y) != GetDevicePixel(dc, x, y);
    EXPECT_EQ(differing, 0) << "a copy is device pixel for device pixel";
    SelectObject(dc, mask);
    ASSERT_FALSE(AllBlocksUniform(dc, 36)) << "the mask has 2x detail";
    std::vector<COLORREF> before;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) before.push_back(GetDevicePixel(target, x, y));
    BitBlt(target, 0, 0, 36, 36, dc, 0, 0, SRCAND);
    int wrong = 0;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
            bool cut = GetDevicePixel(dc, x, y) == RGB(0, 0, 0);
            wrong += GetDevicePixel(target, x, y) != (cut ? RGB(0, 0, 0) : before[72 * y + x]);
        }
    EXPECT_EQ(wrong, 0) << "black of the mask cuts, white keeps, device pixel by device pixel";
    SelectObject(dc, old);
    SelectObject(target, oldTarget);
    DeleteDC(target);
    DeleteObject(square);
    DeleteObject(mask);
    DeleteObject(piece);
}

} // namespace
