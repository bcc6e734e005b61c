// Dialogs: layout from dialog units, the modal loop, and what controls report.
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A top-level window that counts what reaches it.
class CountingWindow : public Window {
public:
    // The handlers are bound in the constructor, so the window counts from its first message. The
    // outer size is 300 x 200, which leaves room for the clicks the tests post at (5, 5).
    CountingWindow() : Window(nullptr, "Main") {
        Attr.X = 20;
        Attr.Y = 20;
        Attr.W = 300;
        Attr.H = 200;
        OnMessage(WM_TIMER, &CountingWindow::Tick);
        OnMessage(WM_LBUTTONDOWN, &CountingWindow::Click);
    }
    // Ends a dialog from outside its own code. The count is raised first and compared with ==, so
    // IDOK is posted on one tick, not again on each later one. The check on `dialog` covers ticks
    // that arrive before the hook has stored a handle.
    void Tick(MSG&) {
        if (++ticks == endAfterTicks && dialog) PostMessage(dialog, WM_COMMAND, IDOK, 0);
    }
    void Click(MSG&) { ++clicks; }
    int ticks = 0;
    int clicks = 0;
    // At -1 no tick matches, because the count is raised before the comparison and so starts at 1.
    int endAfterTicks = -1;
    // Filled in by the dialog hook once the dialog is up; this window does not own it.
    HWND dialog = nullptr;
};

// The error box's controls, as the shell defines them.
const DialogControl ErrorControls[] = {
    {ControlType::GroupBox, -1, nullptr, 9, 6, 122, 96},
    {ControlType::Static, 4090, nullptr, 13, 10, 114, 19, SS_CENTER},
    {ControlType::Line, -1, nullptr, -2, 108, 141, 1},
    {ControlType::DefaultButton, IDOK, "OK", 54, 115, 32, 20},
};
// Position and size are in dialog units, and the 140 x 140 is the client area, not the outer
// frame. With base units of 9 x 16 that makes 140 * 9 / 4 = 315 by 140 * 16 / 8 = 280 pixels.
const DialogTemplate ErrorTemplate{"24345", "Quendal Error", 18, 18, 140, 140, ErrorControls};

// Two scroll bars with their edit boxes and the usual buttons.
enum { kBar = 10, kVBar = 11, kEdit = 20, kOtherEdit = 21, kList = 30, kSample = 40 };
// The order of the entries matters: Tab goes from kEdit to kOtherEdit because they stand next to
// each other here, and the focus test counts on it.
const DialogControl TestControls[] = {
    {ControlType::HScrollBar, kBar, nullptr, 10, 10, 74, 9},
    {ControlType::VScrollBar, kVBar, nullptr, 100, 10, 9, 62},
    {ControlType::Edit, kEdit, nullptr, 10, 30, 30, 12},
    {ControlType::Edit, kOtherEdit, nullptr, 10, 50, 30, 12},
    {ControlType::ListBox, kList, nullptr, 120, 10, 60, 40},
    {ControlType::OwnerDraw, kSample, nullptr, 120, 60, 20, 20},
    {ControlType::DefaultButton, IDOK, "OK", 10, 80, 32, 14},
    {ControlType::Button, IDCANCEL, "Cancel", 50, 80, 32, 14},
};
const DialogTemplate TestTemplate{"TEST", "Test", 10, 10, 200, 100, TestControls};

// Records the notifications it gets, in order, as text.
class RecordingDialog : public Dialog {
public:
    // Both scroll messages share one handler, which tells them apart by the message number.
    explicit RecordingDialog(Window* parent) : Dialog(parent, TestTemplate) {
        OnMessage(WM_HSCROLL, &RecordingDialog::Scroll);
        OnMessage(WM_VSCROLL, &RecordingDialog::Scroll);
        OnMessage(WM_COMMAND, &RecordingDialog::Command);
        OnMessage(WM_DRAWITEM, &RecordingDialog::DrawItem);
    }
    // Sets the state that the expected logs start from. kVBar gets no position here, which is why
    // its entry reads "V1@0#11".
    void SetupWindow() override {
        Dialog::SetupWindow();
        SetDlgItemScrollRange(this, kBar, 0, 255, FALSE);
        // 100 lies away from both ends of the range, so a bar that moved by itself on SB_TOP or
        // SB_BOTTOM would show up in the scroll test.
        SetDlgItemScrollPos(this, kBar, 100, FALSE);
        SetDlgItemInt(this, kEdit, 7, FALSE);
        for (const char* topic : {"Arrange", "General", "New"})
            ListBoxAddString(this, kList, topic);
        ListBoxSetSelection(this, kList, 0);
    }
    // Packs one notification into a string such as "H5@42#10": horizontal, code 5 (SB_THUMBTRACK),
    // position 42, control 10. The code comes from wParam, the position from the low word of
    // lParam and the id from its high word. It sets no position on the bar, and the scroll test
    // depends on that.
    void Scroll(MSG& m) {
        log.push_back((m.message == WM_HSCROLL ? "H" : "V") + std::to_string(LOWORD(m.wParam)) +
                      "@" + std::to_string(LOWORD(m.lParam)) + "#" +
                      std::to_string(HIWORD(m.lParam)));
    }
    // The control's id is in the low word of wParam and the notification code in the high word of
    // lParam. A modified edit box gets a star, as in "kill20*". List entries carry the selection
    // as it stands when the handler runs, not a value from the message.
    void Command(MSG& m) {
        int id = LOWORD(m.wParam);
        // BN_CLICKED is 0, so a command posted with lParam 0, such as the IDOK from RunInside,
        // looks like a click. That is why the last branch also checks the id.
        WORD code = HIWORD(m.lParam);
        if (code == EN_KILLFOCUS)
            log.push_back("kill" + std::to_string(id) + (GetDlgItemModified(this, id) ? "*" : ""));
        else if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
            log.push_back((code == LBN_DBLCLK ? "dbl" : "sel") +
                          std::to_string(ListBoxGetSelection(this, id)));
        else if (code == BN_CLICKED && id == kSample)
            log.push_back("sample");
        // This runs for every command, logged or not. The handler stands in for the default one,
        // so without this call the posted IDOK would not end the dialog.
        DefCommandProc(m); // OK and Cancel
    }
    // Paints the owner-drawn control: a red fill, framed by whatever pen the context holds, which
    // the test expects to be black. The entry is logged after the painting.
    LRESULT DrawItem(MSG& m) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HBRUSH old = SelectObject(item->hDC, red);
        Rectangle(item->hDC, item->rcItem.left, item->rcItem.top, item->rcItem.right,
                  item->rcItem.bottom);
        // The old brush goes back first, because DeleteObject refuses a brush that is still
        // selected in a context.
        SelectObject(item->hDC, old);
        DeleteObject(red);
        log.push_back("draw" + std::to_string(item->CtlID));
        return TRUE;
    }
    std::vector<std::string> log;
};

// The log without the entries that start with one of `prefixes`, repeats shown once.
std::vector<std::string> Filtered(const std::vector<std::string>& log,
                                  std::initializer_list<const char*> prefixes) {
    // Entries are compared with the last one kept, not with their neighbour in the log. With
    // "draw" dropped, "H1", "draw40", "H1" therefore comes out as a single "H1".
    std::vector<std::string> kept;
    for (const std::string& entry : log) {
        bool drop = false;
        for (const char* p : prefixes) drop = drop || entry.starts_with(p);
        if (!drop && (kept.empty() || kept.back() != entry)) kept.push_back(entry);
    }
    return kept;
}

// Runs `inside` in the modal loop of the next dialog, then ends it with OK.
void RunInside(std::function<void(HWND)> inside) {
    // The hook holds its own copy of `inside`, since it runs after this function has returned.
    // Whatever `inside` captured by reference must still exist when the dialog runs, so callers
    // declare those variables before Execute in the same scope.
    SetDialogHook([inside](HWND dialog) {
        inside(dialog);
        // Posted, not called directly, so that it queues behind the messages `inside` has posted
        // and those are handled before the dialog ends.
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
}

// Gives each test a visible main window to own its dialogs. The hooks are global state, so a test
// may set them freely but they have to be cleared afterwards.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        main_.Create();
        ShowWindow(&main_, SW_SHOW);
        // Handles the messages left by creating and showing the window, so a test starts without
        // them in the queue.
        ProcessPendingMessages();
    }
    void TearDown() override {
        // Hooks often capture locals of the test by reference. One left in place would touch dead
        // variables when a later test opens a dialog.
        SetDialogHook(nullptr);
        SetMessageBoxHook(nullptr);
        main_.Destroy();
    }
    CountingWindow main_;
};

// A horizontal unit is a quarter of base.cx and a vertical one an eighth of base.cy. Position and
// size are rounded separately and then added: with base height 15, the top 115 gives 216 and the
// height 20 gives 37.5, so 38, and the bottom is 254. Rounding the far edge itself, 135 units,
// would give 253.
TEST(DialogUnits, ScaleWithTheFontsBaseUnits) {
    struct Case {
        SIZE base;
        int x, y, w, h;
        RECT expected;
    } cases[] = {
        {{8, 16}, 54, 115, 32, 20, {108, 230, 172, 270}},
        {{7, 15}, 54, 115, 32, 20, {95, 216, 151, 254}}, // 94.5 -> 95, 215.6 -> 216
        {{6, 13}, -2, 108, 141, 1, {-3, 176, 209, 178}}, // negative: away from zero
        {{7, 15}, 0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RECT r = DialogUnitsToPixels(c.x, c.y, c.w, c.h, c.base);
        EXPECT_EQ(r.left, c.expected.left) << c.base.cx;
        EXPECT_EQ(r.top, c.expected.top) << c.base.cy;
        EXPECT_EQ(r.right, c.expected.right) << c.base.cx;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.base.cy;
    }
}

// The OK button is checked against literal pixels: 54 * 9 / 4 = 121.5 gives 122, and 32 units of
// width add 72, so its right edge is 194. The other two rows go through DialogUnitsToPixels, whose
// arithmetic has its own test.
TEST_F(DialogTest, ControlsStandWhereTheUnitsSay) {
    // The screen font (DejaVu Sans, 14 pixels, loaded from its file) gives the same base
    // units on every machine.
    SIZE base = DialogBaseUnits();
    EXPECT_EQ(base.cx, 9);
    EXPECT_EQ(base.cy, 16);
    // Filled in from within the loop, because the controls are gone once Execute returns.
    RECT ok{}, text{}, client{};
    RunInside([&](HWND dialog) {
        GetDlgItemRect(dialog, IDOK, &ok);
        GetDlgItemRect(dialog, 4090, &text);
        GetClientRect(dialog, &client);
    });
    Dialog error(&main_, ErrorTemplate);
    EXPECT_EQ(error.Execute(), IDOK);
    struct Case {
        const char* what;
        RECT actual;
        RECT expected;
    } cases[] = {
        {"OK", ok, {122, 230, 194, 270}}, // 54, 115, 32 x 20 units
        {"text", text, DialogUnitsToPixels(13, 10, 114, 19, base)},
        {"client", client, DialogUnitsToPixels(0, 0, 140, 140, base)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual.left, c.expected.left) << c.what;
        EXPECT_EQ(c.actual.top, c.expected.top) << c.what;
        EXPECT_EQ(c.actual.right, c.expected.right) << c.what;
        EXPECT_EQ(c.actual.bottom, c.expected.bottom) << c.what;
    }
}

// The rightmost column of the label's rectangle that shows a dark pixel, -1 for none.
int LastInkColumn(HWND dialog, int id) {
    // The result is counted from the label's own left edge, so labels at different places in the
    // dialog can be compared. It reads the screen, so the dialog must already be painted.
    RECT r{};
    GetDlgItemRect(dialog, id, &r);
    // Columns are searched from the right, so the first dark pixel found is the answer. Green
    // stands for brightness here, which is enough for dark text on a light ground.
    for (int x = r.right - 1; x >= r.left; --x)
        for (int y = r.top; y < r.bottom; ++y)
            if (GetGValue(GetScreenPixel(dialog, x, y)) < 96) return x - r.left;
    return -1;
}

// The two labels differ by the ampersand alone. If it were drawn, the marked label would end about
// one character further right, well beyond the 2 pixels allowed.
TEST_F(DialogTest, ALabelsMnemonicIsNotShownAsAnAmpersand) {
    const DialogControl labels[] = {
        {ControlType::Static, 50, "&Files:", 4, 4, 60, 10},
        {ControlType::Edit, 60, nullptr, 4, 16, 60, 12},
        {ControlType::Static, 51, "Files:", 70, 4, 60, 10},
        {ControlType::Edit, 61, nullptr, 70, 16, 60, 12},
    };
    const DialogTemplate labelled{"LABELS", "Labels", 10, 10, 140, 40, labels};
    int marked = -1, plain = -1;
    RunInside([&](HWND d) {
        marked = LastInkColumn(d, 50);
        plain = LastInkColumn(d, 51);
        char text[16];
        GetDlgItemText(d, 50, text, sizeof text);
        EXPECT_STREQ(text, "&Files:") << "the text itself keeps its mark";
    });
    Dialog dialog(&main_, labelled);
    EXPECT_EQ(dialog.Execute(), IDOK);
    // Without this, two labels that drew nothing would both report -1 and pass the comparison
    // below.
    EXPECT_GT(plain, 10);
    EXPECT_LE(std::abs(marked - plain), 2)
        << "both labels end at about the same column, " << marked << " and " << plain;
}

// The dialog's modal loop has to pass timer messages on to the main window. If it did not, the
// third tick would not come and Execute would not return.
TEST_F(DialogTest, TimersKeepFiringWhileADialogIsUp) {
    SetTimer(&main_, 7, 10);
    main_.endAfterTicks = 3; // the third tick closes the dialog
    // RunInside does not fit here, as it would post IDOK at once and leave no time for ticks.
    SetDialogHook([this](HWND dialog) { main_.dialog = dialog; });
    Dialog error(&main_, ErrorTemplate);
    EXPECT_EQ(error.Execute(), IDOK);
    KillTimer(&main_, 7);
    EXPECT_EQ(main_.ticks, 3);
    // The C++ object is still in scope; what is gone is its window.
    EXPECT_FALSE(IsWindow(&error));
}

// Two clicks are aimed at the blocked main window: one queued before the dialog starts, one posted
// while it runs. Both must be thrown away, not kept for later.
TEST_F(DialogTest, ClicksOnOtherWindowsAreDroppedWhileItRuns) {
    RunInside([this](HWND dialog) {
        PostMessage(&main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessage(&main_, WM_KEYDOWN, VK_SPACE, 0);
        PostMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); // its own: fine
    });
    PostMessage(&main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); // queued before it
    Dialog error(&main_, ErrorTemplate);
    EXPECT_EQ(error.Execute(), IDOK);
    EXPECT_EQ(main_.clicks, 0);
    // Afterwards the window gets its clicks again.
    PostMessage(&main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ProcessPendingMessages();
    // A count of 1 shows that the two earlier clicks were discarded. Had they merely been held
    // back, this would be 3.
    EXPECT_EQ(main_.clicks, 1);
}

// Without a modal loop of its own the dialog lives on the caller's message processing, so each
// action is followed by ProcessPendingMessages before its effect is checked.
TEST_F(DialogTest, AModelessDialogLeavesTheOtherWindowsWorking) {
    RecordingDialog dialog(&main_);
    ASSERT_TRUE(dialog.CreateModeless());
    ProcessPendingMessages();
    EXPECT_TRUE(IsWindowVisible(&dialog));
    EXPECT_FALSE(dialog.IsModal());
    PostMessage(&main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ScrollDlgItem(&dialog, kBar, SB_LINEDOWN, 0);
    ProcessPendingMessages();
    EXPECT_EQ(main_.clicks, 1) << "the main window is not blocked";
    EXPECT_EQ(Filtered(dialog.log, {"draw"}), (std::vector<std::string>{"H1@100#10"}));
    ClickDlgItem(&dialog, IDOK);
    ProcessPendingMessages();
    EXPECT_FALSE(IsWindow(&dialog)) << "OK ends a modeless dialog by destroying it";
}

// No hook in this test adds an IDOK of its own, so the message under test must end the loop by
// itself. The error box has no Cancel button, yet Escape and closing still answer IDCANCEL.
TEST_F(DialogTest, KeysAndTheTitleBarEndIt) {
    struct Case {
        UINT message;
        WPARAM wParam;
        int result;
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, IDOK}, // the default button
        {WM_KEYDOWN, VK_ESCAPE, IDCANCEL},
        {WM_CLOSE, 0, IDCANCEL},
        {WM_COMMAND, IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        SetDialogHook([&](HWND dialog) { PostMessage(dialog, c.message, c.wParam, 0); });
        Dialog error(&main_, ErrorTemplate);
        EXPECT_EQ(error.Execute(), c.result) << c.message << " " << c.wParam;
    }
    // The same keys pressed as a user does, through the window system.
    struct Key {
        WORD vk;
        LPARAM modifiers;
        int result;
    } const keys[] = {
        {VK_ESCAPE, 0, IDCANCEL}, {VK_RETURN, 0, IDOK}, {VK_F4, KEY_ALT_DOWN, IDCANCEL}};
    for (const Key& k : keys) {
        SetDialogHook([k](HWND dialog) { SimulateKey(dialog, k.vk, k.modifiers); });
        Dialog error(&main_, ErrorTemplate);
        EXPECT_EQ(error.Execute(), k.result) << "key " << k.vk;
    }
}

TEST_F(DialogTest, ScrollCodesReachTheDialogWithThePosition) {
    RecordingDialog dialog(&main_);
    // -1 lies outside the bar's range of 0 to 255, so it shows if the hook did not run.
    int positionAfter = -1;
    RunInside([&](HWND d) {
        for (int code : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP, SB_BOTTOM})
            ScrollDlgItem(d, kBar, code, 0);
        ScrollDlgItem(d, kBar, SB_THUMBTRACK, 42);
        ScrollDlgItem(d, kBar, SB_THUMBPOSITION, 43);
        ScrollDlgItem(d, kVBar, SB_LINEDOWN, 0);
        // Scroll messages still in the queue are handled before the position is read, so any
        // movement they cause would be seen.
        ProcessPendingMessages();
        positionAfter = GetDlgItemScrollPos(d, kBar);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    // The codes in order with the bar's id; the thumb codes carry the thumb's place. The
    // dialog set no position, so the bar stayed where the program put it.
    std::vector<std::string> expected = {"H0@100#10", "H1@100#10", "H2@100#10", "H3@100#10",
                                         "H6@100#10", "H7@100#10", "H5@42#10",  "H5@43#10",
                                         "H4@43#10",  "V1@0#11"};
    EXPECT_EQ(Filtered(dialog.log, {"draw"}), expected);
    EXPECT_EQ(positionAfter, 100);
}

// Typing sets the modified flag, while the 7 that SetupWindow puts in does not. The first box
// therefore reports "kill20*" and the untouched one plain "kill21". Ending the dialog with the
// focus back in kEdit adds no further entry.
TEST_F(DialogTest, EditFocusLossReportsTheModifiedFlag) {
    RecordingDialog dialog(&main_);
    RunInside([&](HWND d) {
        TypeDlgItemText(d, kEdit, "300");      // focus in, typed
        PostMessage(d, WM_KEYDOWN, VK_TAB, 0); // Tab: on to the next edit box
        ProcessPendingMessages();
        // With lParam TRUE, wParam names the control that gets the focus; otherwise it would mean
        // a step forward or back.
        PostMessage(d, WM_NEXTDLGCTL, kEdit, TRUE); // back, untouched other box left
        ProcessPendingMessages();
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(Filtered(dialog.log, {"draw"}), (std::vector<std::string>{"kill20*", "kill21"}));
}

TEST_F(DialogTest, ListBoxesAndOwnerDrawnButtonsNotify) {
    RecordingDialog dialog(&main_);
    COLORREF inside = 0, border = 0;
    RunInside([&](HWND d) {
        ClickListItem(d, kList, 2);
        // The log takes the selection at handling time, so the first choice has to be dealt with
        // before the second one is made.
        ProcessPendingMessages();
        DoubleClickListItem(d, kList, 1);
        ClickDlgItem(d, kSample);
        ProcessPendingMessages();
        // Forces a fresh paint after the click, which gives the closing "draw40" in the expected
        // log.
        InvalidateRect(GetDlgItem(d, kSample), nullptr, FALSE);
        ProcessPendingMessages();
        HDC dc = GetDC(GetDlgItem(d, kSample));
        // Coordinates count from the control's own corner. It is 20 x 20 units, 45 x 40 pixels, so
        // (5, 5) is well inside the fill and (0, 0) is on the frame.
        inside = GetPixel(dc, 5, 5);
        border = GetPixel(dc, 0, 0);
        ReleaseDC(GetDlgItem(d, kSample), dc);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    std::vector<std::string> log; // without the focus changes; repeated paints once
    for (const std::string& entry : dialog.log)
        if (!entry.starts_with("kill") && (log.empty() || log.back() != entry))
            log.push_back(entry);
    EXPECT_EQ(log,
              (std::vector<std::string>{"draw40", "sel2", "sel1", "dbl1", "sample", "draw40"}));
    EXPECT_EQ(inside, RGB(255, 0, 0));
    EXPECT_EQ(border, RGB(0, 0, 0)); // the default pen's frame
}

// Numbers are limited to 16 bits: up to 65535 unsigned, but 32768 is too large when signed. Spaces
// around the number are accepted, a space after the minus sign or a trailing letter is not.
TEST_F(DialogTest, ItemTextAsANumber) {
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        int value;
    } cases[] = {
        {"128", FALSE, TRUE, 128},  {" 7 ", FALSE, TRUE, 7},   {"0", FALSE, TRUE, 0},
        {"", FALSE, FALSE, 0},      {"abc", FALSE, FALSE, 0},  {"12a", FALSE, FALSE, 0},
        {"-3", TRUE, TRUE, -3},     {"-3", FALSE, FALSE, 0},   {"65535", FALSE, TRUE, 65535},
        {"70000", FALSE, FALSE, 0}, {"32768", TRUE, FALSE, 0}, {"- 3", TRUE, FALSE, 0},
    };
    RunInside([&](HWND d) {
        for (const Case& c : cases) {
            SetDlgItemText(d, kEdit, c.text);
            // 2 is neither TRUE nor FALSE, so a call that leaves the flag alone fails the
            // comparison.
            BOOL translated = 2;
            int value = int(GetDlgItemInt(d, kEdit, &translated, c.isSigned));
            EXPECT_EQ(translated, c.translated) << '"' << c.text << '"';
            if (c.translated) {
                EXPECT_EQ(value, c.value) << c.text;
            }
            EXPECT_FALSE(GetDlgItemModified(d, kEdit)); // the program's text, not typed
        }
    });
    RecordingDialog dialog(&main_);
    EXPECT_EQ(dialog.Execute(), IDOK);
}

TEST_F(DialogTest, MessageBoxesAnswerAndCanBeCaptured) {
    std::vector<std::string> seen;
    // While this hook is set it receives the box's arguments and its return value becomes the
    // answer. The 16 in the expected text is MB_ICONSTOP, since MB_OK adds 0.
    SetMessageBoxHook([&](HWND owner, const char* text, const char* caption, UINT type) {
        seen.push_back(std::string(text) + "|" + caption + "|" + std::to_string(type) + "|" +
                       (owner ? "owned" : "free"));
        return IDOK;
    });
    EXPECT_EQ(MessageBox(nullptr, "Cannot find Openings Library", "Error", MB_OK | MB_ICONSTOP),
              IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cannot find Openings Library|Error|16|free"}));
    // Must be cleared here, or the boxes below would be answered by the hook and would not open.
    SetMessageBoxHook(nullptr);

    // The real box, answered inside its own loop.
    struct Case {
        UINT type;
        std::function<void(HWND)> act;
        int answer;
    } cases[] = {
        {MB_YESNO, [](HWND d) { ClickDlgItem(d, IDNO); }, IDNO},
        {MB_YESNO, [](HWND d) { ClickDlgItem(d, IDYES); }, IDYES},
        {MB_YESNO, [](HWND d) { PostMessage(d, WM_KEYDOWN, VK_ESCAPE, 0); }, IDNO},
        {MB_OK | MB_ICONEXCLAMATION, [](HWND d) { PostMessage(d, WM_CLOSE, 0, 0); }, IDOK},
        {MB_OK, [](HWND d) { PostMessage(d, WM_KEYDOWN, VK_RETURN, 0); }, IDOK},
    };
    for (const Case& c : cases) {
        std::string caption;
        // A message box passes through the same dialog hook. Escape on a Yes/No box counts as No,
        // and closing a box with just an OK button counts as OK.
        SetDialogHook([&](HWND d) {
            char text[80];
            GetWindowText(d, text, sizeof text);
            caption = text;
            c.act(d);
        });
        EXPECT_EQ(
            MessageBox(&main_, "Unable to open log file.\nLogging disabled", "Quendal", c.type),
            c.answer);
        EXPECT_EQ(caption, "Quendal");
    }
}

} // namespace
