// Windows: mouse capture, the class cursor against the current one, child windows at
// their client positions, the first paint before the first show.
#include "window_fixture.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class HandWindow : public RecordingWindow {
public:
    HandWindow(int x, HCURSOR cursor)
        : RecordingWindow(nullptr, "Hand", x, 10, 100, 60), cursor_(cursor) {}
    void GetWindowClass(WindowClass& wc) override {
        RecordingWindow::GetWindowClass(wc);
        wc.Cursor = cursor_;
    }

private:
    HCURSOR cursor_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        hand = LoadCursor("Hand");
        left = std::make_unique<HandWindow>(10, hand);
        right = std::make_unique<HandWindow>(200, nullptr);
        for (Window* w : {left.get(), right.get()}) {
            ASSERT_TRUE(w->Create());
            ShowWindow(w, SW_SHOW);
        }
        DiscardQueue();
    }
    void TearDown() override {
        ReleaseCapture();
        DiscardQueue();
    }
    // The last mouse message the window got, as (x, y).
    static POINT LastMouse(const RecordingWindow& w) {
        for (auto it = w.received.rbegin(); it != w.received.rend(); ++it)
            if (it->message >= WM_MOUSEFIRST && it->message <= WM_MOUSELAST)
                return POINT{GET_X_LPARAM(it->lParam), GET_Y_LPARAM(it->lParam)};
        return POINT{-9999, -9999};
    }
    HCURSOR hand = nullptr;
    std::unique_ptr<HandWindow> left, right;
};

TEST_F(WindowTest, CaptureSendsEveryMouseMessageToTheCapturingWindow) {
    SetCapture(right.get());
    EXPECT_EQ(GetCapture(), right.get());
    SimulateMouse(left.get(), WM_LBUTTONDOWN, 5, 7);
    SimulateMouse(left.get(), WM_MOUSEMOVE, 6, 8, MK_LBUTTON);
    DispatchAll();
    EXPECT_TRUE(left->received.empty()) << "nothing reaches the window under the mouse";
    ASSERT_EQ(right->Count(WM_LBUTTONDOWN), 1);
    POINT p = LastMouse(*right);
    EXPECT_EQ(p.x, 10 + 6 - 200) << "left of the capturing window: negative";
    EXPECT_EQ(p.y, 8);

    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    SimulateMouse(left.get(), WM_LBUTTONUP, 5, 7);
    DispatchAll();
    EXPECT_EQ(left->Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(right->Count(WM_LBUTTONUP), 0);
}

TEST_F(WindowTest, CaptureEndsWithTheWindowsInput) {
    SetCapture(right.get());
    EnableWindow(right.get(), FALSE);
    EXPECT_EQ(GetCapture(), nullptr) << "a disabled window holds no capture";
    EnableWindow(right.get(), TRUE);
    SetCapture(right.get());
    right->Destroy();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowTest, TheClassCursorReturnsAtTheNextMove) {
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(LoadCursor("Hand"), hand) << "loaded once";
    SimulateMouse(left.get(), WM_MOUSEMOVE, 20, 20);
    EXPECT_EQ(GetCursor(), hand);
    SetCursor(CURSOR_NONE); // hidden while a piece is carried
    EXPECT_EQ(GetCursor(), CURSOR_NONE);
    SimulateMouse(left.get(), WM_MOUSEMOVE, 21, 20);
    EXPECT_EQ(GetCursor(), hand) << "a window with a class cursor shows it again";

    HCURSOR wait = LoadCursor(IDC_WAIT);
    SetCursor(wait);
    SimulateMouse(right.get(), WM_MOUSEMOVE, 20, 20);
    EXPECT_EQ(GetCursor(), wait) << "a window without one keeps the current cursor";
    EXPECT_EQ(SetClassCursor(right.get(), hand), nullptr);
    SimulateMouse(right.get(), WM_MOUSEMOVE, 21, 20);
    EXPECT_EQ(GetCursor(), hand);
}

TEST_F(WindowTest, ChildrenStandAtTheirClientPositionsAndTakeTheirOwnClicks) {
    auto* child = new RecordingWindow(left.get(), "Child", 30, 20, 40, 30);
    ASSERT_TRUE(child->Create());
    DiscardQueue();
    RECT r;
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 30);
    POINT origin{0, 0}, parentOrigin{0, 0};
    ClientToScreen(child, &origin);
    ClientToScreen(left.get(), &parentOrigin);
    EXPECT_EQ(origin.x - parentOrigin.x, 30);
    EXPECT_EQ(origin.y - parentOrigin.y, 20);
    SimulateMouse(child, WM_LBUTTONDOWN, 3, 4);
    DispatchAll();
    EXPECT_EQ(child->Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(left->Count(WM_LBUTTONDOWN), 0);
    POINT p = LastMouse(*child);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    left->Destroy();
    EXPECT_FALSE(IsWindow(child)) << "children go with their parent";
}

// A child made without WS_VISIBLE (the edit bar over the panel) stays hidden when its
// parent is shown, until it is shown itself.
TEST_F(WindowTest, AChildWithoutTheVisibleStyleStaysHiddenWithItsParent) {
    RecordingWindow top(nullptr, "Top", 400, 10, 120, 80);
    auto* shown = new RecordingWindow(&top, "Shown", 0, 0, 20, 20);
    auto* hidden = new RecordingWindow(&top, "Hidden", 30, 0, 20, 20);
    hidden->Attr.Style = WS_CHILD;
    ASSERT_TRUE(top.Create());
    ShowWindow(&top, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));
    ShowWindow(hidden, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(hidden));
    top.Destroy();
}

// Paints its client area black and counts its paints.
class BlackWindow : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    void Paint(HDC hdc, PAINTSTRUCT&) override {
        ++paints;
        RECT r;
        GetClientRect(this, &r);
        PatBlt(hdc, 0, 0, r.right, r.bottom, BLACKNESS);
    }
    int paints = 0;
};

// The first frame of a top-level window shows its content: what is queued to paint is
// painted before it is shown, once; a hidden child's paint waits for the queue.
TEST_F(WindowTest, AWindowIsPaintedBeforeItIsFirstShown) {
    BlackWindow top(nullptr, "Top", 400, 10, 120, 80);
    auto* shown = new BlackWindow(&top, "Shown", 0, 0, 20, 20);
    auto* hidden = new BlackWindow(&top, "Hidden", 30, 0, 20, 20);
    hidden->Attr.Style = WS_CHILD;
    ASSERT_TRUE(top.Create());
    ShowWindow(&top, SW_SHOW);
    EXPECT_EQ(top.paints, 1);
    EXPECT_EQ(shown->paints, 1);
    EXPECT_EQ(hidden->paints, 0);
    EXPECT_EQ(GetScreenPixel(&top, 100, 70), RGB(0, 0, 0));
    EXPECT_EQ(GetScreenPixel(shown, 5, 5), RGB(0, 0, 0));
    DispatchAll();
    EXPECT_EQ(top.paints, 1);
    EXPECT_EQ(hidden->paints, 1);
    top.Destroy();
}

// A parent that draws over its children holds copies of their pixels (the panel's texts
// under the arrange palette); where a child is hidden or destroyed, the parent is erased
// and painted afresh, so none of its pixels stay on the screen.
TEST_F(WindowTest, AChildGoneLeavesNothingOfItselfOnItsParent) {
    const struct {
        const char* how;
        void (*leave)(HWND child);
    } cases[] = {
        {"hidden", [](HWND child) { ShowWindow(child, SW_HIDE); }},
        {"destroyed", [](HWND child) { child->Destroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        RecordingWindow top(nullptr, "Top", 400, 10, 120, 80);
        auto* child = new BlackWindow(&top, "Child", 30, 20, 40, 30);
        ASSERT_TRUE(top.Create());
        ShowWindow(&top, SW_SHOW);
        DispatchAll();
        ASSERT_EQ(GetScreenPixel(&top, 40, 30), RGB(0, 0, 0)) << "the child shows";
        HDC hdc = GetDC(&top); // drawing over the children copies them in
        PatBlt(hdc, 0, 0, 5, 5, WHITENESS);
        ReleaseDC(&top, hdc);
        c.leave(child);
        DispatchAll();
        EXPECT_EQ(GetScreenPixel(&top, 40, 30), RGB(255, 255, 255));
        EXPECT_EQ(GetScreenPixel(&top, 69, 49), RGB(255, 255, 255)) << "to the child's far corner";
        top.Destroy();
    }
}

} // namespace
