// The square colour dialog driven as a user drives it: scroll bars, typed values checked
// when the field is left, the samples, OK's checks and Cancel.
#include "shell/colors.h"
#include "tests/shell/dialogtest.h"
#include "tests/shell/shellfixture.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

// Runs the dialog alone, without the program's window. The tests hand Run a lambda that plays the
// user while the dialog is up, then judge the outcome by three things: Run's result, the messages
// gathered in errors, and the global arrays WhiteSquareColors and BlackSquareColors. A lambda that
// returns without closing the dialog ends in IDCANCEL, so tests that never click OK also show that
// nothing is stored.
class ColorsTest : public DialogTest {
protected:
    // The globals get their start values before the dialog is built. The six numbers all differ,
    // so a swap of two channels, or of light and dark, shows up in the tests.
    void SetUp() override {
        DialogTest::SetUp();
        SetColours({10, 250, 255}, {0, 128, 7});
        dialog = std::make_unique<TColorsDialog>(owner, "COLORSDIALOG");
    }
    // The dialog goes before the base class takes down its own part. The colour arrays outlive the
    // test, so they are put back to white and dark red for whatever runs next in the same process.
    void TearDown() override {
        dialog.reset();
        SetColours({255, 255, 255}, {192, 0, 0});
        DialogTest::TearDown();
    }
    static void SetColours(std::array<BYTE, 3> white, std::array<BYTE, 3> black) {
        std::memcpy(WhiteSquareColors, white.data(), 3);
        std::memcpy(BlackSquareColors, black.data(), 3);
    }
    static std::array<BYTE, 3> White() {
        return {WhiteSquareColors[0], WhiteSquareColors[1], WhiteSquareColors[2]};
    }
    static std::array<BYTE, 3> Black() {
        return {BlackSquareColors[0], BlackSquareColors[1], BlackSquareColors[2]};
    }
    // The colour a sample shows in its middle and at its top-left corner (the border).
    static COLORREF SampleMiddle(HWND dialog, int id) {
        RECT r;
        GetDlgItemRect(dialog, id, &r);
        // GetScreenPixel counts from the sample's own top-left corner, so half the width and half
        // the height are used without adding r.left and r.top.
        return GetScreenPixel(GetDlgItem(dialog, id), (r.right - r.left) / 2,
                              (r.bottom - r.top) / 2);
    }
    static COLORREF SampleCorner(HWND dialog, int id) {
        return GetScreenPixel(GetDlgItem(dialog, id), 0, 0);
    }

    std::unique_ptr<TColorsDialog> dialog;
};

TEST_F(ColorsTest, OpensWithTheSquareColoursAndTheirSamples) {
    // Light red, green and blue go into places 0 to 2, dark into 3 to 5, the order of expected
    // below. The loop relies on the ids of the three channels following one another.
    int values[6] = {}, positions[6] = {};
    COLORREF light = 0, dark = 0, border = 0;
    Run(*dialog, [&](HWND d) {
        for (int i = 0; i < 3; i++) {
            values[i] = std::stoi(Text(d, ID_WREDEDIT + i));
            positions[i] = GetDlgItemScrollPos(d, ID_WRED + i);
            values[3 + i] = std::stoi(Text(d, ID_BREDEDIT + i));
            positions[3 + i] = GetDlgItemScrollPos(d, ID_BRED + i);
        }
        light = SampleMiddle(d, ID_WSAMPLE);
        dark = SampleMiddle(d, ID_BSAMPLE);
        border = SampleCorner(d, ID_WSAMPLE);
    });
    const int expected[6] = {10, 250, 255, 0, 128, 7};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(values[i], expected[i]) << i;
        EXPECT_EQ(positions[i], expected[i]) << i;
    }
    EXPECT_EQ(light, RGB(10, 250, 255));
    EXPECT_EQ(dark, RGB(0, 128, 7));
    EXPECT_EQ(border, RGB(0, 0, 0));
}

// Reads one pixel from the trough of each bar, half-way across and three quarters of the way down.
// Here the pixel is taken from the dialog itself, so the bar's rectangle is used in dialog
// coordinates.
TEST_F(ColorsTest, EachBarIsPaintedInTheColourItSets) {
    struct Case {
        int bar;
        COLORREF colour;
    } cases[] = {
        {ID_WRED, RGB(255, 0, 0)}, {ID_WGREEN, RGB(0, 255, 0)}, {ID_WBLUE, RGB(0, 0, 255)},
        {ID_BRED, RGB(255, 0, 0)}, {ID_BGREEN, RGB(0, 255, 0)}, {ID_BBLUE, RGB(0, 0, 255)},
    };
    std::vector<COLORREF> troughs;
    Run(*dialog, [&](HWND d) {
        for (const Case& c : cases) {
            ScrollDlgItem(d, c.bar, SB_TOP, 0); // the thumb out of the way, at the top
            ProcessPendingMessages();
            RECT r;
            GetDlgItemRect(d, c.bar, &r);
            troughs.push_back(
                GetScreenPixel(d, (r.left + r.right) / 2, r.top + (r.bottom - r.top) * 3 / 4));
        }
    });
    // Stops the test if the lambda did not get through every bar; with an empty list the loop
    // below would pass without comparing anything.
    ASSERT_EQ(troughs.size(), std::size(cases));
    for (size_t i = 0; i < troughs.size(); i++) EXPECT_EQ(troughs[i], cases[i].colour) << i;
}

TEST_F(ColorsTest, ScrollCodesMoveTheValueWithinItsRange) {
    // Start: light 10, 250, 255; dark 0, 128, 7. One action on each bar.
    struct Case {
        // The position counts only for the thumb codes; the other codes pass 0. A page is 16 and a
        // line is 1, and results are held within 0 to 255: 250 + 16 = 266 becomes 255.
        int bar, code, position, expected;
    } cases[] = {
        {ID_WRED, SB_PAGEUP, 0, 0},       // 10 - 16, not below 0
        {ID_WGREEN, SB_PAGEDOWN, 0, 255}, // 250 + 16, not above 255
        {ID_WBLUE, SB_LINEDOWN, 0, 255},  // stays at the end
        {ID_BRED, SB_LINEUP, 0, 0},       // stays at the start
        {ID_BGREEN, SB_THUMBPOSITION, 200, 200},
        {ID_BBLUE, SB_BOTTOM, 0, 255},
    };
    int result = Run(*dialog, [&](HWND d) {
        for (const Case& c : cases) {
            ScrollDlgItem(d, c.bar, c.code, c.position);
            ProcessPendingMessages();
            // The text field of a bar has the bar's id plus 3, for the light and the dark group
            // alike. Renumbering the ids breaks this line.
            EXPECT_EQ(Text(d, c.bar + 3), std::to_string(c.expected)) << c.bar;
            EXPECT_EQ(GetDlgItemScrollPos(d, c.bar), c.expected) << c.bar;
        }
        ClickDlgItem(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(White(), (std::array<BYTE, 3>{0, 255, 255}));
    EXPECT_EQ(Black(), (std::array<BYTE, 3>{0, 200, 255}));
    EXPECT_TRUE(errors.empty());
}

// Each step has to start from the value the one before it left: dark green goes 128 - 1 - 16 = 111
// and dark blue 7 + 16 + 1 = 24. Light red, light green and dark red are not touched and must be
// stored as they were.
TEST_F(ColorsTest, SmallStepsAndPagesAddUp) {
    int result = Run(*dialog, [&](HWND d) {
        ScrollDlgItem(d, ID_BGREEN, SB_LINEUP, 0);  // 127
        ScrollDlgItem(d, ID_BGREEN, SB_PAGEUP, 0);  // 111
        ScrollDlgItem(d, ID_BBLUE, SB_PAGEDOWN, 0); // 23
        ScrollDlgItem(d, ID_BBLUE, SB_LINEDOWN, 0); // 24
        ScrollDlgItem(d, ID_WBLUE, SB_TOP, 0);      // 0
        ProcessPendingMessages();
        ClickDlgItem(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(White(), (std::array<BYTE, 3>{10, 250, 0}));
    EXPECT_EQ(Black(), (std::array<BYTE, 3>{0, 111, 24}));
}

TEST_F(ColorsTest, DraggingTheThumbUpdatesNumberAndSampleAsItMoves) {
    std::vector<std::string> numbers;
    std::vector<COLORREF> samples;
    Run(*dialog, [&](HWND d) {
        for (int position : {40, 90, 160}) {
            ScrollDlgItem(d, ID_WRED, SB_THUMBTRACK, position); // held, not let go
            ProcessPendingMessages();
            numbers.push_back(Text(d, ID_WREDEDIT));
            samples.push_back(SampleMiddle(d, ID_WSAMPLE));
        }
        // The drag ends with the release at the last tracked position, as a real scroll bar
        // reports it.
        ScrollDlgItem(d, ID_WRED, SB_THUMBPOSITION, 160);
        ProcessPendingMessages();
    });
    EXPECT_EQ(numbers, (std::vector<std::string>{"40", "90", "160"}));
    EXPECT_EQ(samples,
              (std::vector<COLORREF>{RGB(40, 250, 255), RGB(90, 250, 255), RGB(160, 250, 255)}));
    // Cancelled: nothing is stored.
    EXPECT_EQ(White(), (std::array<BYTE, 3>{10, 250, 255}));
}

TEST_F(ColorsTest, AValueTypedAndLeftMovesItsBarAndRepaintsOnlyItsSample) {
    // No bar can stand at -1, so the check below fails if the lambda never ran.
    int position = -1;
    COLORREF light = 0, dark = 0;
    Run(*dialog, [&](HWND d) {
        TypeAndTab(d, ID_WREDEDIT, "128");
        position = GetDlgItemScrollPos(d, ID_WRED);
        light = SampleMiddle(d, ID_WSAMPLE);
        dark = SampleMiddle(d, ID_BSAMPLE);
    });
    EXPECT_EQ(position, 128);
    EXPECT_EQ(light, RGB(128, 250, 255));
    EXPECT_EQ(dark, RGB(0, 128, 7));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ColorsTest, AnOutOfRangeValueIsReportedWhenLeftAndGetsTheFocusBack) {
    AfterLeaving after;
    std::string text;
    // The bad text stays in the field for the user to correct. Nothing closes the dialog here,
    // hence IDCANCEL and the unchanged colours.
    int result = Run(*dialog, [&](HWND d) {
        after = TypeAndLeave(d, ID_WGREENEDIT, "300");
        text = Text(d, ID_WGREENEDIT);
    });
    ASSERT_EQ(errors, (std::vector<std::string>{"Please enter a valid number between 0 and 255."}));
    EXPECT_EQ(after.focus, ID_WGREENEDIT);
    EXPECT_EQ(text, "300");
    EXPECT_EQ(after.selection, MAKELONG(0, 3)); // the whole text, ready to be typed over
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(White(), (std::array<BYTE, 3>{10, 250, 255}));
}

// The same 300 that is reported on the way to another field must pass without a message on the way
// to Cancel; otherwise a user could not give up without first correcting the value.
TEST_F(ColorsTest, LeavingAChangedFieldForCancelChecksNothing) {
    int result = Run(*dialog, [&](HWND d) {
        TypeDlgItemText(d, ID_BREDEDIT, "300");
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Black(), (std::array<BYTE, 3>{0, 128, 7}));
}

TEST_F(ColorsTest, SwitchingToAnotherWindowChecksNothingUntilTheFieldIsLeftInside) {
    // Another top-level window with a text box of its own, as another program would be.
    Window other(nullptr, "Other");
    other.Attr.X = 400;
    other.Attr.W = 120;
    other.Attr.H = 60;
    ASSERT_TRUE(other.Create());
    ShowWindow(&other, SW_SHOW);
    CreateControl(&other, {ControlType::Edit, 7, nullptr, 5, 5, 100, 20});
    // Starts at a value the test does not expect, so that 0 can only come from the count taken
    // inside the lambda.
    size_t whileAway = 99;
    Run(*dialog, [&](HWND d) {
        TypeDlgItemText(d, ID_WREDEDIT, "300");
        TypeDlgItemText(&other, 7, "x"); // the user works elsewhere
        ProcessPendingMessages();
        whileAway = errors.size();
        // 250 is a valid value, so the one error counted at the end belongs to the 300 left behind
        // in light red.
        TypeDlgItemText(d, ID_WGREENEDIT, "250"); // back, into another field
        ProcessPendingMessages();
    });
    EXPECT_EQ(whileAway, 0u);
    EXPECT_EQ(errors.size(), 1u);
    other.Destroy();
}

// The numbers lie on both ends of the range and just outside them. Blanks around a number are
// accepted, but trailing letters are not, although std::stoi alone would read "12x" as 12.
TEST_F(ColorsTest, OkRefusesWhatIsNotANumberFrom0To255) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", false},    {"abc", false}, {"-1", false}, {"256", false},
        {"12x", false}, {"0", true},    {"255", true}, {" 42 ", true},
    };
    for (const Case& c : cases) {
        errors.clear();
        // An accepted case stores its value in the globals, so each case starts again from the
        // same colours and with a dialog of its own, not the fixture's.
        SetColours({10, 250, 255}, {0, 128, 7});
        TColorsDialog colours(owner, "COLORSDIALOG");
        const OkOutcome ok = TypeAndOk(colours, ID_BGREENEDIT, c.text);
        if (c.accepted) {
            EXPECT_EQ(ok.result, IDOK) << c.text;
            EXPECT_TRUE(errors.empty()) << c.text;
            EXPECT_EQ(BlackSquareColors[1], std::stoi(c.text)) << c.text;
        } else {
            EXPECT_EQ(ok.result, IDCANCEL) << c.text; // OK left the dialog open
            EXPECT_EQ(errors.size(), 1u) << c.text;
            EXPECT_EQ(ok.focus, ID_BGREENEDIT) << c.text;
            EXPECT_EQ(Black(), (std::array<BYTE, 3>{0, 128, 7})) << c.text;
        }
    }
}

// The later field is spoilt first, so the focus in light blue shows that the order of the fields
// decides, not the order of typing. One error for two bad fields shows that the check stops at the
// first.
TEST_F(ColorsTest, OkChecksTheFieldsInOrderAndStopsAtTheFirstBadOne) {
    int focus = 0;
    int result = Run(*dialog, [&](HWND d) {
        TypeDlgItemText(d, ID_BREDEDIT, "999");
        TypeDlgItemText(d, ID_WBLUEEDIT, "");
        ClickDlgItem(d, IDOK);
        ProcessPendingMessages();
        focus = GetDlgItemFocus(d);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(focus, ID_WBLUEEDIT); // light blue comes before dark red
}

TEST_F(ColorsTest, OkAfterAFieldWasReportedStoresTheCorrectedValue) {
    int result = Run(*dialog, [&](HWND d) {
        TypeAndTab(d, ID_WREDEDIT, "300"); // reported, focus back
        TypeDlgItemText(d, ID_WREDEDIT, "30");
        Press(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The one error is that for 300; OK adds none, since it checks the corrected 30.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(White(), (std::array<BYTE, 3>{30, 250, 255}));
}

// Only the saving is checked; the picture itself is compared with nothing and is there to be
// looked at.
TEST_F(ColorsTest, Screenshot) {
    Run(*dialog, [&](HWND d) {
        ScrollDlgItem(d, ID_WRED, SB_THUMBPOSITION, 240);
        ScrollDlgItem(d, ID_WGREEN, SB_THUMBPOSITION, 220);
        ScrollDlgItem(d, ID_WBLUE, SB_THUMBPOSITION, 180);
        ScrollDlgItem(d, ID_BRED, SB_THUMBPOSITION, 120);
        ScrollDlgItem(d, ID_BGREEN, SB_THUMBPOSITION, 70);
        ScrollDlgItem(d, ID_BBLUE, SB_THUMBPOSITION, 40);
        ProcessPendingMessages();
        EXPECT_TRUE(SaveWindowImage(d, ScreenshotPath("colours-dialog.png").c_str()));
    });
}

} // namespace

// The command in the program's own window: the board takes the colours at once, and the
// next start has them from the settings file.
namespace {

// Opens the dialog through the menu of the real window, so that its effect on the board can be
// seen. Fill plays the user where a test sets no `user` lambda, and `answer` chooses the button
// that ends the dialog. Squares reads the result from the screen, not from the colour arrays.
class ColoursCommandTest : public DialogCommandTest {
protected:
    ColoursCommandTest() : DialogCommandTest("COLORSDIALOG") {}
    void Fill(HWND dialog) override {
        // Light red, green and blue, then dark. The same numbers are expected as board colours in
        // the OK test and must be changed there too.
        const int values[6] = {250, 240, 200, 30, 90, 160};
        for (int i = 0; i < 3; i++) {
            ScrollDlgItem(dialog, ID_WRED + i, SB_THUMBPOSITION, values[i]);
            ScrollDlgItem(dialog, ID_BRED + i, SB_THUMBPOSITION, values[3 + i]);
        }
    }
    // The colours chosen in a test would otherwise remain in the globals for the next one.
    void TearDown() override {
        ShellTest::TearDown();
        const BYTE white[3] = {255, 255, 255}, black[3] = {192, 0, 0};
        std::memcpy(WhiteSquareColors, white, 3);
        std::memcpy(BlackSquareColors, black, 3);
    }
    // The bare light square e4 and the bare dark square d4, at a corner away from labels.
    std::pair<COLORREF, COLORREF> Squares() {
        return {SquarePixel(Sq("e4"), 2, 2), SquarePixel(Sq("d4"), 2, 2)};
    }
};

TEST_F(ColoursCommandTest, AfterTheErrorBoxTheDialogHasTheFocusInTheBadField) {
    AfterLeaving after;
    user = [&](HWND d) {
        after = TypeAndLeave(d, ID_WBLUEEDIT, "300"); // the program's own error dialog comes up
        ClickDlgItem(d, IDCANCEL);
    };
    ASSERT_TRUE(ChooseMenuItem(hwnd, IDM_COLORS));
    Pump();
    EXPECT_EQ(errors, (std::vector<std::string>{"Please enter a valid number between 0 and 255."}));
    EXPECT_EQ(after.focus, ID_WBLUEEDIT);
    EXPECT_EQ(after.selection, MAKELONG(0, 3));
    EXPECT_TRUE(after.active);
    // Two entries in this order: the message came up as a second dialog after the colour dialog
    // had opened.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"COLORSDIALOG", "24345"}));
}

TEST_F(ColoursCommandTest, OkRedrawsTheBoardAndTheNextStartKeepsTheColours) {
    // Makes sure the board starts in the built-in colours, so that the change seen after OK is the
    // dialog's doing.
    ASSERT_EQ(Squares(), std::make_pair(RGB(255, 255, 255), RGB(192, 0, 0)));
    ASSERT_TRUE(ChooseMenuItem(hwnd, IDM_COLORS));
    Pump();
    ASSERT_TRUE(shown);
    EXPECT_EQ(Squares(), std::make_pair(RGB(250, 240, 200), RGB(30, 90, 160)));
    EXPECT_TRUE(ShowsPiece("e2")); // the pieces are drawn again over the new squares

    // Quit, then start again with the built-in colours in memory.
    window->CloseWindow();
    // The window must really be gone before its object is deleted and a new one takes its place.
    ASSERT_FALSE(IsWindow(hwnd));
    delete window;
    const BYTE white[3] = {255, 255, 255}, black[3] = {192, 0, 0};
    // Overwriting the arrays before the new window is made matters: without it the chosen colours
    // would still be in memory, and the last check would pass even if nothing had been saved.
    std::memcpy(WhiteSquareColors, white, 3);
    std::memcpy(BlackSquareColors, black, 3);
    window = new TQdlWindow(nullptr, MAINTITLE);
    window->QuitOnDestroy = FALSE;
    ASSERT_TRUE(window->Create());
    ShowWindow(window->HWindow(), SW_SHOW);
    // The fixture's window and hwnd now stand for the second start, so Squares below reads the new
    // board.
    hwnd = window->HWindow();
    Pump();
    EXPECT_EQ(Squares(), std::make_pair(RGB(250, 240, 200), RGB(30, 90, 160)));
}

TEST_F(ColoursCommandTest, CancelLeavesBoardAndColoursAsTheyWere) {
    answer = IDCANCEL;
    ASSERT_TRUE(ChooseMenuItem(hwnd, IDM_COLORS));
    Pump();
    ASSERT_TRUE(shown);
    EXPECT_EQ(Squares(), std::make_pair(RGB(255, 255, 255), RGB(192, 0, 0)));
    // Both bytes differ from what Fill sets (200 and 30), so a stored value would be noticed even
    // if the board had not been redrawn.
    EXPECT_EQ(WhiteSquareColors[2], 255);
    EXPECT_EQ(BlackSquareColors[0], 192);
}

} // namespace
