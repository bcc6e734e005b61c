// A top-level window laid out as the main window: the board area on the left, the
// information panel on the right, the background pattern between their frames. It
// owns the piece bitmaps, masks and square brushes while it exists and sets the display
// globals (hWndMain, TInfo, the metrics) for the code that draws. The board demo and the
// tests use it as it is; the program's main window builds on the same layout calls.
#pragma once

#include "display/info.h"
#include "platform/window.h"

class TBoardWindow : public Window {
public:
    TBoardWindow(Window* parent, const char* title);
    ~TBoardWindow() override;

    void GetWindowClass(WindowClass& wc) override;
    // hWndMain, the bitmaps and brushes, the split of the client area.
    void SetupWindow() override;
    // The two frames, then the whole board from Display.
    void Paint(HDC hdc, PAINTSTRUCT& ps) override;

    TInfoWindow* TInfo;
    RECT MainWndRect;  // board area (client coordinates)
    RECT InfoAreaRect; // panel area

protected:
    // The error report: a message box with buf (the program's main window shows its
    // error dialog instead).
    virtual void EMError(MSG& msg);

private:
    HBITMAP hBKBrushBmp = nullptr;
    HBRUSH hBKBrush = nullptr;
};
