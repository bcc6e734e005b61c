// platform-demo: the window layer on its own. A window with a menu bar (its Help popup
// at the right end), a background pattern, shapes, the sixteen colours, two pieces
// drawn through their masks, a clock that ticks ten times a second, and a slide along
// a line walk; a colour dialog of scroll bars and edit boxes that keep each other up
// to date.
//
//   platform-demo                     runs it
//   platform-demo --screenshot DIR    saves platform-demo.png (the window),
//                                     platform-demo-menu.png, platform-demo-dialog.png,
//                                     platform-demo-about.png and platform-demo-after.png
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"
#include "platform/timeofday.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Runs one demo window in two ways: through DemoApp's main loop, or created directly by
// TakeScreenshots, which feeds it simulated input and saves images. Menu entries and accelerator
// keys carry the same command numbers, so both end in the same DemoWindow handlers. Those handlers
// change the window's fields, and Paint rebuilds the picture from them; the timer handler and the
// slide draw straight to the window instead. The colour dialog edits its own copy of red, green
// and blue, which the window takes over after OK. The tick count doubles as the screenshot run's
// measure of time.
enum : UINT { CM_COLOUR = 100, CM_SLIDE, CM_PAUSE, CM_ABOUT };

static const MenuItem DemoPopup[] = {
    {"&Colour...\tF2", CM_COLOUR}, {"&Slide\tF3", CM_SLIDE}, {"&Pause clock", CM_PAUSE},
    {nullptr, 0, MF_SEPARATOR},    {"E&xit", CM_EXIT},
};
static const MenuItem HelpPopup[] = {{"&About...", CM_ABOUT}};
static const MenuItem DemoBar[] = {
    {"&Demo", 0, MF_POPUP, DemoPopup},
    {"&Help", 0, MF_POPUP | MF_HELP, HelpPopup},
};
// The F2 and F3 after the tabs in DemoPopup are label text; the keys work through this table, so
// the two must be changed together.
static const ACCEL DemoKeys[] = {{FVIRTKEY, VK_F2, CM_COLOUR}, {FVIRTKEY, VK_F3, CM_SLIDE}};
static const AcceleratorTable DemoAccelerators = MakeAccelerators(DemoKeys);

// The colour dialog: for each of red, green and blue a bar and an edit box.
enum { kBar = 110, kEdit = 120, kSample = 130 };
// Red, green and blue sit at offsets 0, 1 and 2 from kBar and kEdit, so blue has bar 112 and edit
// box 122. Scroll and Command get the index back by subtraction, so the ids must stay consecutive
// and in the order of parts_.
static const DialogControl ColourControls[] = {
    {ControlType::Static, -1, "&Red", 8, 10, 24, 8},
    {ControlType::HScrollBar, kBar + 0, nullptr, 34, 9, 100, 9},
    {ControlType::Edit, kEdit + 0, nullptr, 140, 8, 28, 12},
    {ControlType::Static, -1, "&Green", 8, 28, 24, 8},
    {ControlType::HScrollBar, kBar + 1, nullptr, 34, 27, 100, 9},
    {ControlType::Edit, kEdit + 1, nullptr, 140, 26, 28, 12},
    {ControlType::Static, -1, "&Blue", 8, 46, 24, 8},
    {ControlType::HScrollBar, kBar + 2, nullptr, 34, 45, 100, 9},
    {ControlType::Edit, kEdit + 2, nullptr, 140, 44, 28, 12},
    {ControlType::GroupBox, -1, "Sample", 8, 62, 70, 40},
    {ControlType::OwnerDraw, kSample, nullptr, 16, 73, 54, 22},
    {ControlType::Line, -1, nullptr, 84, 66, 1, 36},
    {ControlType::DefaultButton, IDOK, "OK", 92, 68, 36, 14},
    {ControlType::Button, IDCANCEL, "Cancel", 132, 68, 36, 14},
};
static const DialogTemplate ColourTemplate{"COLOUR", "Colour", 30, 20, 176, 110, ColourControls};

class ColourDialog : public Dialog {
public:
    ColourDialog(Window* parent, COLORREF colour) : Dialog(parent, ColourTemplate) {
        parts_[0] = GetRValue(colour);
        parts_[1] = GetGValue(colour);
        parts_[2] = GetBValue(colour);
        OnMessage(WM_HSCROLL, &ColourDialog::Scroll);
        OnMessage(WM_COMMAND, &ColourDialog::Command);
        OnMessage(WM_DRAWITEM, &ColourDialog::DrawItem);
    }
    void SetupWindow() override {
        Dialog::SetupWindow();
        for (int i = 0; i < 3; ++i) {
            // The range goes in before Show sets a position, so that a part such as 200 is placed
            // on the 0 to 255 scale.
            SetDlgItemScrollRange(this, kBar + i, 0, 255, FALSE);
            Show(i);
        }
    }
    COLORREF Colour() const { return RGB(BYTE(parts_[0]), BYTE(parts_[1]), BYTE(parts_[2])); }

private:
    // Copies one part to its bar, its edit box and the sample. Scroll and Command both finish here
    // after changing parts_, which is what keeps the controls in step. The sample is invalidated
    // without erasing because DrawItem fills its whole rectangle.
    void Show(int i) {
        SetDlgItemScrollPos(this, kBar + i, parts_[i], TRUE);
        SetDlgItemInt(this, kEdit + i, UINT(parts_[i]), FALSE);
        InvalidateRect(GetDlgItem(this, kSample), nullptr, FALSE);
    }
    void Scroll(MSG& m) {
        // The high word of lParam carries the bar's id and the low word its position. Id 112 gives
        // index 2; an id outside the three bars is ignored.
        int i = HIWORD(m.lParam) - kBar;
        if (i < 0 || i > 2) return;
        int value = parts_[i];
        switch (LOWORD(m.wParam)) {
            case SB_LINEUP: value -= 1; break;
            case SB_LINEDOWN: value += 1; break;
            case SB_PAGEUP: value -= 16; break;
            case SB_PAGEDOWN: value += 16; break;
            case SB_TOP: value = 0; break;
            case SB_BOTTOM: value = 255; break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION: value = LOWORD(m.lParam); break;
            default: return;
        }
        // Steps may overshoot: a page down from 250 gives 266, which is held at 255. Colour casts
        // the parts to BYTE, so 266 would otherwise wrap to 10.
        parts_[i] = std::clamp(value, 0, 255);
        Show(i);
    }
    // A typed value counts when the box loses the focus; anything but 0..255 is refused.
    void Command(MSG& m) {
        int i = LOWORD(m.wParam) - kEdit;
        // The edit box's id is in the low word of wParam, the notification in the high word of
        // lParam. Without the modified test, merely tabbing through a box would run the check
        // below.
        if (HIWORD(m.lParam) == EN_KILLFOCUS && i >= 0 && i <= 2 &&
            GetDlgItemModified(this, kEdit + i)) {
            BOOL number = FALSE;
            UINT value = GetDlgItemInt(this, kEdit + i, &number, FALSE);
            // The value is unsigned, so the upper limit is the one bound to test. After a refusal
            // parts_ is unchanged, and Show replaces the typed text, such as 300, with the last
            // good value.
            if (number && value <= 255)
                parts_[i] = int(value);
            else
                MessageBeep(0);
            Show(i);
            return;
        }
        // Everything else goes on to the default handling, the OK and Cancel buttons among it.
        DefCommandProc(m);
    }
    // Paints the sample from parts_ as they are now. The item's id is not tested because the
    // template has a single owner-drawn control. The old brush goes back before the delete, since
    // a brush must not be deleted while a DC holds it.
    LRESULT DrawItem(MSG& m) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
        HBRUSH brush = CreateSolidBrush(Colour());
        HBRUSH old = SelectObject(item->hDC, brush);
        Rectangle(item->hDC, item->rcItem.left, item->rcItem.top, item->rcItem.right,
                  item->rcItem.bottom);
        SelectObject(item->hDC, old);
        DeleteObject(brush);
        return TRUE;
    }
    int parts_[3];
};

// The sixteen colours of the piece artwork's palette.
static const COLORREF Palette[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

static constexpr int Square = 36;
static constexpr POINT Board{250, 16}; // two squares side by side

class DemoWindow : public Window {
public:
    DemoWindow() : Window(nullptr, "Quendal platform demo") {
        Attr.X = 60;
        Attr.Y = 60;
        Attr.W = 380;
        Attr.H = 260;
        Attr.Menu = LoadMenu(DemoBar);
        // Destroying the window ends the main loop; TakeScreenshots turns this off before it
        // destroys its own window.
        QuitOnDestroy = TRUE;
        OnMessage(WM_TIMER, &DemoWindow::Tick);
        OnCommand(CM_COLOUR, &DemoWindow::CmColour);
        OnCommand(CM_SLIDE, &DemoWindow::CmSlide);
        OnCommand(CM_PAUSE, &DemoWindow::CmPause);
        OnCommand(CM_ABOUT, &DemoWindow::CmAbout);
    }
    // The window owns the brush and the four bitmaps made in SetupWindow. The drawing code takes
    // them out of its DCs before returning, so none is still selected here.
    ~DemoWindow() override {
        DeleteObject(pattern_);
        for (HBITMAP b : {king_, kingMask_, queen_, queenMask_}) DeleteObject(b);
    }
    void SetupWindow() override {
        HBITMAP tile = LoadBitmap("BKBrushBmp");
        // Without the tile bitmap the background becomes plain teal, so Paint has a brush either
        // way. A pattern brush keeps its own copy of the bitmap, which is why the tile can be
        // deleted at once.
        pattern_ = tile ? CreatePatternBrush(tile) : CreateSolidBrush(RGB(0, 128, 128));
        DeleteObject(tile);
        king_ = LoadBitmap("WKingBmp");
        kingMask_ = LoadBitmap("KMaskBmp");
        queen_ = LoadBitmap("BQueenBmp");
        queenMask_ = LoadBitmap("QMaskBmp");
        SetTimer(this, 1, 100);
    }
    void Paint(HDC dc, PAINTSTRUCT&) override {
        RECT client;
        GetClientRect(this, &client);
        // The DC's first brush is kept here and restored at the end; the next SelectObject would
        // return pattern_ instead. The background must come first because the panel and shapes are
        // drawn over it.
        HBRUSH old = SelectObject(dc, pattern_);
        PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
        SelectObject(dc, GetStockBrush(WHITE_BRUSH));
        Rectangle(dc, 10, 10, 236, client.bottom - 10);
        DrawTexts(dc);
        DrawSwatches(dc);
        DrawZigzag(dc);
        DrawSquares(dc);
        SelectObject(dc, old);
    }
    int ticks = 0;
    COLORREF colour = RGB(0, 128, 128);

private:
    void DrawTexts(HDC dc) {
        static const char title[] = "The window layer on its own";
        TextOut(dc, 20, 16, title, int(sizeof title - 1));
        DrawClock(dc);
    }
    // Shared by Paint and Tick. Tick erases nothing first, so the padded fields and the trailing
    // blank help each new line cover the one before. The line is 31 characters up to tick 99999,
    // well inside the buffer.
    void DrawClock(HDC dc) {
        TimeOfDay t = GetTimeOfDay();
        char line[64];
        int n = std::snprintf(line, sizeof line, "Time %02d:%02d:%02d.%02d   ticks %5d ", t.hour,
                              t.minute, t.second, t.hundredths, ticks);
        TextOut(dc, 20, 36, line, n);
    }
    void DrawSwatches(HDC dc) {
        for (int i = 0; i < 16; ++i) {
            HBRUSH brush = CreateSolidBrush(Palette[i]);
            HBRUSH old = SelectObject(dc, brush);
            // Two rows of eight, with 4 pixels between swatches. Index 10 is column 2 of row 1, at
            // x = 20 + 52 = 72 and y = 62 + 22 = 84.
            int x = 20 + (i % 8) * 26, y = 62 + (i / 8) * 22;
            Rectangle(dc, x, y, x + 22, y + 18);
            SelectObject(dc, old);
            DeleteObject(brush);
        }
    }
    void DrawZigzag(HDC dc) {
        POINT points[11];
        // Even points lie at y 150 and odd ones at 120, with x running from 20 to 220.
        for (int i = 0; i < 11; ++i) points[i] = POINT{20 + i * 20, i % 2 ? 120 : 150};
        HPEN pen = CreatePen(PS_SOLID, 2, RGB(192, 0, 0));
        HPEN old = SelectObject(dc, pen);
        Polyline(dc, points, 11);
        SelectObject(dc, old);
        DeleteObject(pen);
        // The colour chosen in the dialog.
        HBRUSH brush = CreateSolidBrush(colour);
        HBRUSH oldBrush = SelectObject(dc, brush);
        Rectangle(dc, 20, 164, 226, 190);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    void DrawSquares(HDC dc) {
        HBRUSH light = CreateSolidBrush(RGB(255, 255, 128));
        HBRUSH dark = CreateSolidBrush(RGB(0, 128, 0));
        HBRUSH old = SelectObject(dc, light);
        PatBlt(dc, Board.x, Board.y, Square, Square, PATCOPY);
        SelectObject(dc, dark);
        PatBlt(dc, Board.x + Square, Board.y, Square, Square, PATCOPY);
        SelectObject(dc, old);
        DeleteObject(light);
        DeleteObject(dark);
        // The pieces follow both squares because DrawPiece combines them with the pixels already
        // there.
        DrawPiece(dc, king_, kingMask_, Board.x, Board.y);
        DrawPiece(dc, queen_, queenMask_, Board.x + Square, Board.y);
    }
    // The mask blackens the silhouette, the piece (black around it) is XOR-ed in.
    static void DrawPiece(HDC dc, HBITMAP piece, HBITMAP mask, int x, int y) {
        // A missing bitmap leaves the square bare.
        if (!piece || !mask) return;
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP old = SelectObject(mem, mask);
        // Where the mask is 0 a square byte of 0x80 becomes 0, and XOR with a piece byte of 0xC0
        // then gives exactly 0xC0. Outside, the mask is 0xFF and the piece 0, so 0x80 survives
        // both steps. The order matters: XOR first would mix the two colours.
        BitBlt(dc, x, y, Square, Square, mem, 0, 0, SRCAND);
        SelectObject(mem, piece);
        BitBlt(dc, x, y, Square, Square, mem, 0, 0, SRCINVERT);
        SelectObject(mem, old);
        DeleteDC(mem);
    }

    void Tick(MSG&) {
        // The timer goes on firing while paused, but ticks stands still, so RunTicks needs the
        // clock unpaused to finish.
        if (paused_) return;
        ++ticks;
        HDC dc = GetDC(this);
        DrawClock(dc);
        ReleaseDC(this, dc);
    }
    void CmColour(MSG&) {
        ColourDialog dialog(this, colour);
        // Execute returns once the dialog has closed; any result but OK leaves the window's colour
        // alone.
        if (dialog.Execute() != IDOK) return;
        colour = dialog.Colour();
        InvalidateRect(this, nullptr, FALSE);
    }
    // The king slides down and back along a line walk, XOR-ed in and out at each point,
    // each step shown at once.
    struct SlideState {
        DemoWindow* window;
        HDC mem;
    };
    // XOR with the same picture twice restores the pixels: 0x80 ^ 0xC0 = 0x40, and 0x40 ^ 0xC0 =
    // 0x80. No copy of the background is needed, but nothing else may draw there between the two
    // calls. The state arrives through LineDDA's untyped pointer and lives on CmSlide's stack,
    // which is still there because LineDDA makes its calls before returning.
    static void SlideStep(int x, int y, LPSTR data) {
        auto* s = reinterpret_cast<SlideState*>(data);
        HDC dc = GetDC(s->window);
        BitBlt(dc, x, y, Square, Square, s->mem, 0, 0, SRCINVERT);
        ReleaseDC(s->window, dc);
        dc = GetDC(s->window);
        BitBlt(dc, x, y, Square, Square, s->mem, 0, 0, SRCINVERT);
        ReleaseDC(s->window, dc);
    }
    void CmSlide(MSG&) {
        if (!king_) return;
        SlideState s{this, CreateCompatibleDC(nullptr)};
        HBITMAP old = SelectObject(s.mem, king_);
        // Goes from (250, 52), just below the king's square, to (286, 160). LineDDA leaves out the
        // end point, so the lowest position is first shown by the walk back, which starts there.
        LineDDA(Board.x, Board.y + Square, Board.x + Square, Board.y + 4 * Square, SlideStep,
                reinterpret_cast<LPSTR>(&s));
        LineDDA(Board.x + Square, Board.y + 4 * Square, Board.x, Board.y + Square, SlideStep,
                reinterpret_cast<LPSTR>(&s));
        SelectObject(s.mem, old);
        DeleteDC(s.mem);
    }
    void CmPause(MSG&) {
        paused_ = !paused_;
        CheckMenuItem(GetMenu(this), CM_PAUSE,
                      MF_BYCOMMAND | (paused_ ? MF_CHECKED : MF_UNCHECKED));
    }
    void CmAbout(MSG&) {
        MessageBox(this, "The window layer of Quendal, shown on its own.", "About",
                   MB_OK | MB_ICONINFORMATION);
    }

    // These are null until SetupWindow runs, and a bitmap that cannot be loaded stays null;
    // DrawPiece and CmSlide test for that.
    HBRUSH pattern_ = nullptr;
    HBITMAP king_ = nullptr, kingMask_ = nullptr, queen_ = nullptr, queenMask_ = nullptr;
    bool paused_ = false;
};

class DemoApp : public Application {
public:
    DemoApp(int argc, char** argv) : Application("platform-demo", argc, argv) {
        AcceleratorTable = &DemoAccelerators;
    }
    void InitMainWindow() override { MainWindow = new DemoWindow; }
};

// Runs the main loop's steps until the clock has ticked `count` more times.
static void RunTicks(DemoWindow& w, int count) {
    // The target is fixed on entry: with ticks at 3 and count 2, the loop runs until 5. A quit
    // message ends it early, as GetMessage then returns 0.
    int until = w.ticks + count;
    MSG msg;
    while (w.ticks < until && GetMessage(&msg, nullptr, 0, 0)) {
        if (!TranslateAccelerator(&w, &DemoAccelerators, &msg)) DispatchMessage(&msg);
    }
}

static bool Save(HWND hwnd, const std::string& path) {
    bool saved = SaveWindowImage(hwnd, path.c_str());
    std::printf("%s %s\n", saved ? "saved" : "could not save", path.c_str());
    return saved;
}

// The window after a few ticks, the dialog being worked (a bar dragged, a value typed),
// and the window with the chosen colour.
static int TakeScreenshots(const std::string& dir) {
    DemoWindow w;
    if (!w.Create()) return 1;
    ShowWindow(&w, SW_SHOW);
    RunTicks(w, 3);
    bool ok = Save(&w, dir + "/platform-demo.png");
    std::string menu = dir + "/platform-demo-menu.png";
    // The new save stands before "&& ok" so that it still runs after an earlier one has failed,
    // while the failure is kept.
    ok = SavePopupImage(&w, "&Demo", menu.c_str()) && ok;
    std::printf("saved %s\n", menu.c_str());
    // The hook must be set before the command is sent, because SendMessage does not return until
    // the dialog has closed. From the starting colour (0, 128, 128), the drag and the typed value
    // make (200, 40, 128), which the last picture shows.
    SetDialogHook([&](HWND dialog) {
        ScrollDlgItem(dialog, kBar + 0, SB_THUMBPOSITION, 200);
        TypeDlgItemText(dialog, kEdit + 1, "40");
        SetDlgItemFocus(dialog, kEdit + 2); // the typed value counts as the focus leaves
        ProcessPendingMessages();
        ok = Save(dialog, dir + "/platform-demo-dialog.png") && ok;
        // Posted rather than sent, so the dialog closes from its own message loop after the hook
        // has returned.
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    SendMessage(&w, WM_COMMAND, CM_COLOUR, 0);
    SetDialogHook([&](HWND box) {
        ok = Save(box, dir + "/platform-demo-about.png") && ok;
        PostMessage(box, WM_COMMAND, IDOK, 0);
    });
    SendMessage(&w, WM_COMMAND, CM_ABOUT, 0);
    // The hook holds references to locals of this function, so it is removed before they go.
    SetDialogHook(nullptr);
    SendMessage(&w, WM_COMMAND, CM_SLIDE, 0); // leaves no trace
    RunTicks(w, 2);
    ok = Save(&w, dir + "/platform-demo-after.png") && ok;
    w.QuitOnDestroy = FALSE;
    w.Destroy();
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    // The count includes the program's name, so --screenshot without a directory starts the
    // interactive demo. This path has no DemoApp object and therefore calls InitPlatform itself.
    if (argc == 3 && std::string(argv[1]) == "--screenshot") {
        InitPlatform(argc, argv);
        return TakeScreenshots(argv[2]);
    }
    DemoApp app(argc, argv);
    return app.Run();
}
