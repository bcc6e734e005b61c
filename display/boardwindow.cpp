// The main window's frame: layout, resources and painting of its two areas.
#include "display/boardwindow.h"

#include "display/display.h"
#include "display/layout.h"
#include "platform/msgbox.h"
#include "platform/translate.h"

TBoardWindow::TBoardWindow(Window* parent, const char* title)
    : Window(parent, title), MainWndRect{}, InfoAreaRect{} {
    // Read while the window and its menus are made; SetupWindow takes them.
    PreloadPieceBitmaps();
    InitMetrics();
    TInfo = new TInfoWindow(this, "InfoWindow");
    ::TInfo = TInfo;
    // Fixed size: no maximise box, no sizing border.
    Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = MAINWINDOWX;
    Attr.Y = MAINWINDOWY;
    Attr.W = MainWindowWidth();
    Attr.H = MainWindowHeight();
    OnCommand(EM_ERROR, &TBoardWindow::EMError);
}

TBoardWindow::~TBoardWindow() {
    FreeSquareBrushes();
    FreePieceBitmaps();
    DeleteObject(hBKBrush);
    DeleteObject(hBKBrushBmp);
    if (hWndMain == HWindow()) hWndMain = nullptr;
    if (::TInfo == TInfo) ::TInfo = nullptr;
}

void TBoardWindow::GetWindowClass(WindowClass& wc) {
    Window::GetWindowClass(wc);
    CursorHand = LoadCursor("Hand");
    wc.Cursor = CursorHand;
    if (!hBKBrush) hBKBrush = MakeBackgroundBrush(&hBKBrushBmp);
    if (hBKBrush) wc.Background = hBKBrush;
    wc.Icon = "ChessIcon";
}

void TBoardWindow::SetupWindow() {
    hWndMain = HWindow();
    LoadPieceBitmaps();
    MakeSquareBrushes();
    RECT client;
    GetClientRect(HWindow(), &client);
    SplitClientArea(client, &MainWndRect, &InfoAreaRect);
}

void TBoardWindow::Paint(HDC hdc, PAINTSTRUCT&) {
    PaintMainWindow(hdc, MainWndRect, InfoAreaRect);
}

void TBoardWindow::EMError(MSG&) {
    MessageBox(HWindow(), buf, tr("Quendal"), MB_OK | MB_ICONSTOP);
}
