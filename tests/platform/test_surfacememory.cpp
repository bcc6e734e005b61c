// The first window's surfaces laid out in memory reserved for them before the platform
// starts: each keeps its own pixels, to its far corner, whether it fits the reserve or not.
#include "window_fixture.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

namespace {

// Paints its whole client area in its own colour.
class ColorWindow : public RecordingWindow {
public:
    ColorWindow(Window* parent, const char* title, COLORREF c, int x, int y, int w, int h)
        : RecordingWindow(parent, title, x, y, w, h), color(c) {}
    void Paint(HDC hdc, PAINTSTRUCT&) override {
        RECT r;
        GetClientRect(this, &r);
        HBRUSH brush = CreateSolidBrush(color);
        HBRUSH old = SelectObject(hdc, brush);
        PatBlt(hdc, 0, 0, r.right, r.bottom, PATCOPY);
        SelectObject(hdc, old);
        DeleteObject(brush);
    }
    COLORREF color;
};

// Neither erases nor paints: it shows what its surface started with.
class BlankWindow : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    void GetWindowClass(WindowClass& wc) override {
        RecordingWindow::GetWindowClass(wc);
        wc.Background = nullptr;
    }
};

constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 255, 0),
                   White = RGB(255, 255, 255);

// Room for the top window and its first child, and part of a page more: the second child
// does not fit, the small third one does, and the page past its end is given back once the
// window is made, while the third child's last page must stay. Every surface starts white.
TEST(SurfaceMemory, EverySurfaceKeepsItsOwnPixels) {
    ReserveSurfaceMemory(120 * 80 * 4 + 40 * 30 * 4 + 5000);
    RecordingWindow top(nullptr, "Top", 10, 10, 120, 80);
    auto* first = new ColorWindow(&top, "First", Red, 0, 0, 40, 30);
    auto* second = new ColorWindow(&top, "Second", Blue, 60, 30, 60, 40);
    auto* third = new BlankWindow(&top, "Third", 0, 50, 10, 10);
    ASSERT_TRUE(top.Create());
    ShowWindow(&top, SW_SHOW);
    DispatchAll();
    ColorWindow later(nullptr, "Later", Green, 200, 10, 50, 50);
    auto* blank = new BlankWindow(&later, "Blank", 0, 0, 10, 10);
    ASSERT_TRUE(later.Create());
    ShowWindow(&later, SW_SHOW);
    DispatchAll();

    const struct {
        HWND window;
        int x, y;
        COLORREF color;
    } pixels[] = {
        {&top, 50, 10, White},   {&top, 119, 20, White}, {first, 0, 0, Red},   {first, 39, 29, Red},
        {second, 0, 0, Blue},    {second, 59, 39, Blue}, {third, 0, 0, White}, {third, 9, 9, White},
        {&later, 49, 49, Green}, {blank, 9, 9, White},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(GetScreenPixel(p.window, p.x, p.y), p.color)
            << p.window->Attr.Title << " at " << p.x << "," << p.y;
    later.Destroy();
    top.Destroy();
}

} // namespace
