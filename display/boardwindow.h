// The frame of the main window: the board area on the left, the information panel on
// the right, the background pattern between their frames, the hand cursor and the icon.
// It owns the piece bitmaps, masks and square brushes while it exists and sets the
// display globals (hWndMain, TInfo, CursorHand, the metrics) for the code that draws.
// The program's main window builds on it (shell/quendal.h), and so do the board demo and
// the tests, so all of them run the same frame.
#pragma once

#include "display/info.h"
#include "platform/window.h"

class TBoardWindow : public Window {
public:
    TBoardWindow(Window* parent, const char* title);
    ~TBoardWindow() override;

    // The hand cursor, the background pattern and the icon.
    void GetWindowClass(WindowClass& wc) override;
    // hWndMain, the bitmaps and brushes, the split of the client area.
    void SetupWindow() override;
    // The two frames, then the whole board from Display.
    void Paint(HDC hdc, PAINTSTRUCT& ps) override;

    TInfoWindow* TInfo;
    RECT MainWndRect;  // board area (client coordinates)
    RECT InfoAreaRect; // panel area

protected:
    // The error report (command EM_ERROR, sent by Error): a message box with buf; the
    // program's main window shows its error dialog instead.
    virtual void EMError(MSG& msg);

private:
    HBITMAP hBKBrushBmp = nullptr; // the background pattern's bitmap
    HBRUSH hBKBrush = nullptr;     // and the brush made from it
};
