// The help window: its topics, showing a topic by the button or a double click, closing,
// and one new window per command.
#include "shell/helpwind.h"
#include "tests/shell/dialogtest.h"
#include "tests/shell/shellfixture.h"

#include <cstring>

namespace {

class HelpTest : public DialogTest {
protected:
    // Help windows left open go with their owner in TearDown.
    static std::string Shown(HWND help) {
        char text[2048];
        GetDlgItemText(help, ID_HELPTEXT, text, sizeof text);
        return text;
    }
    // The text with its line breaks as blanks.
    static std::string OneLine(std::string text) {
        std::string line;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool lineBreak = text.compare(i, 2, "\r\n") == 0;
            line += lineBreak ? ' ' : text[i];
            i += lineBreak;
        }
        return line;
    }
    static std::string Selected(HWND help) {
        char text[32];
        ListBoxGetText(help, ID_HELPLIST, ListBoxGetSelection(help, ID_HELPLIST), text,
                       sizeof text);
        return text;
    }
    static int IndexOf(const char* topic) {
        for (int i = 0; i < HELPTOPICS; i++)
            if (std::strcmp(HelpTopics[i], topic) == 0) return i;
        return -1;
    }
};

TEST_F(HelpTest, OpensWithTheTopicsInOrderArrangeSelectedAndNoText) {
    THelpWindow* help = OpenHelpWindow(owner);
    ASSERT_NE(help, nullptr);
    ProcessPendingMessages();
    char title[64];
    GetWindowText(help, title, sizeof title);
    EXPECT_STREQ(title, "Quendal Help System");
    EXPECT_TRUE(IsWindowVisible(help));
    const char* expected[] = {
        "Arrange",      "General",     "New",      "Restore",       "Save",
        "Save As",      "Exit",        "Undo",     "Redo",          "Level",
        "Play Depth",   "Mate Search", "Easy",     "Pass",          "Time Per Move",
        "Total Time",   "Matching",    "Infinate", "Demo Mode",     "Two Player",
        "Piece Values", "Colours",     "Sound",    "Reverse Board", "Show Best Line",
    };
    ASSERT_EQ(ListBoxCount(help, ID_HELPLIST), 25);
    for (int i = 0; i < 25; i++) {
        char topic[32];
        ListBoxGetText(help, ID_HELPLIST, i, topic, sizeof topic);
        EXPECT_STREQ(topic, expected[i]) << i;
    }
    EXPECT_EQ(Selected(help), "Arrange");
    EXPECT_EQ(Shown(help), "");
}

TEST_F(HelpTest, TheHelpButtonShowsTheSelectedTopic) {
    THelpWindow* help = OpenHelpWindow(owner);
    ClickDlgItem(help, ID_HELPBUTTON);
    ProcessPendingMessages();
    EXPECT_EQ(Shown(help), HelpText("Arrange"));
    EXPECT_NE(Shown(help).find("palette"), std::string::npos);
}

TEST_F(HelpTest, ADoubleClickShowsATopicWhileASingleClickOnlySelectsIt) {
    THelpWindow* help = OpenHelpWindow(owner);
    ProcessPendingMessages();
    ClickListItem(help, ID_HELPLIST, IndexOf("Sound"));
    ProcessPendingMessages();
    EXPECT_EQ(Selected(help), "Sound");
    EXPECT_EQ(Shown(help), "");
    DoubleClickListItem(help, ID_HELPLIST, IndexOf("Sound"));
    ProcessPendingMessages();
    EXPECT_EQ(Shown(help), "This Option Turns the Sound (BEEP) on or\r\noff. The Default is ON.");
    // The next topic replaces the text.
    DoubleClickListItem(help, ID_HELPLIST, IndexOf("Pass"));
    ProcessPendingMessages();
    EXPECT_EQ(Shown(help), HelpText("Pass"));
    EXPECT_NE(OneLine(Shown(help)).find("computer move in your place"), std::string::npos);
}

TEST_F(HelpTest, EveryTopicHasAText) {
    for (const char* topic : HelpTopics) {
        const char* text = HelpText(topic);
        ASSERT_NE(text, nullptr) << topic;
        EXPECT_GT(std::strlen(text), 20u) << topic;
    }
    EXPECT_EQ(HelpText("sound"), nullptr); // names are exact
}

TEST_F(HelpTest, EveryLineFitsTheTextBoxUnbroken) {
    // The box is 320 pixels wide; its frame (1 pixel a side), margins (4) and scroll bar
    // (14) leave 296.
    HDC screen = GetDC(nullptr);
    for (const char* topic : HelpTopics) {
        std::string text = HelpText(topic);
        size_t from = 0;
        for (;;) {
            size_t end = text.find("\r\n", from);
            std::string line = text.substr(from, end == std::string::npos ? end : end - from);
            SIZE size{};
            GetTextExtentPoint(screen, line.c_str(), int(line.size()), &size);
            EXPECT_LE(size.cx, 296) << topic << ": " << line;
            if (end == std::string::npos) break;
            from = end + 2;
        }
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(HelpTest, TheQuotedTextsStandAsTheyAre) {
    struct Case {
        const char* topic;
        const char* text;
    } cases[] = {
        {"New", "This option lets you start a new \r\nnew game even if you you are in \r\n"
                "a losing position. "},
        {"Restore", "This option lets you Get an old game\r\nproviding that you have saved "
                    "on.\r\nSee Save or Save As."},
        {"Exit", "Leaves (QUITS) Quendal"},
        {"Matching", "With this option the PC tries to match\r\nyour move within the same time "
                     "limit as\r\nyou last move."},
        {"Reverse Board", "This Option is to turn the board around,   \r\nso you can play Black "
                          "instead of white."},
    };
    for (const Case& c : cases) EXPECT_STREQ(HelpText(c.topic), c.text) << c.topic;
}

TEST_F(HelpTest, EachCommandGivesANewWindowAndCancelClosesOnlyItsOwn) {
    THelpWindow* first = OpenHelpWindow(owner);
    THelpWindow* second = OpenHelpWindow(owner);
    ASSERT_NE(first, second);
    ProcessPendingMessages();
    DoubleClickListItem(first, ID_HELPLIST, IndexOf("Undo"));
    ProcessPendingMessages();
    EXPECT_EQ(Shown(second), ""); // independent of each other
    ClickDlgItem(second, ID_HELPCANCEL);
    ProcessPendingMessages();
    EXPECT_FALSE(IsWindow(second));
    ASSERT_TRUE(IsWindow(first));
    EXPECT_EQ(Shown(first), HelpText("Undo"));
    // The game goes on while help is open: the owner still gets its input.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A row or line cut at the bottom of a box leaves the upper half of its letters just
// above the box's lower frame; of a whole last line only a few descenders reach there.
TEST_F(HelpTest, TheTopicListAndTheTextBoxShowWholeLines) {
    THelpWindow* help = OpenHelpWindow(owner);
    ClickListItem(help, ID_HELPLIST, IndexOf("General")); // a text longer than the box
    ClickDlgItem(help, ID_HELPBUTTON);
    ProcessPendingMessages();
    for (int id : {ID_HELPLIST, ID_HELPTEXT}) {
        SCOPED_TRACE(id);
        RECT r;
        ASSERT_TRUE(GetDlgItemRect(help, id, &r));
        // Inside the frame, left of the scroll bar: the two pixel rows above the frame.
        const COLORREF plain = GetScreenPixel(help, r.left + 3, r.top + 3);
        const int width = r.right - 24 - (r.left + 3);
        for (int y = r.bottom - 4; y <= r.bottom - 3; y++) {
            int inked = 0;
            for (int x = r.left + 3; x < r.right - 24; x++)
                inked += GetScreenPixel(help, x, y) != plain;
            EXPECT_LT(inked, width / 10) << "row " << y;
        }
    }
}

TEST_F(HelpTest, Screenshot) {
    THelpWindow* help = OpenHelpWindow(owner);
    ClickListItem(help, ID_HELPLIST, IndexOf("General"));
    ClickDlgItem(help, ID_HELPBUTTON);
    ProcessPendingMessages();
    EXPECT_TRUE(SaveWindowImage(help, ScreenshotPath("help-window.png").c_str()));
}

} // namespace

// The command in the program's own window.
namespace {

std::vector<THelpWindow*> HelpWindowsOf(Window* main) {
    std::vector<THelpWindow*> found;
    for (Window* child : main->Children())
        if (auto* help = dynamic_cast<THelpWindow*>(child); help && IsWindow(help))
            found.push_back(help);
    return found;
}

TEST_F(ShellTest, EachHelpCommandOpensAnotherWindowAndThePlayGoesOn) {
    ASSERT_TRUE(ChooseMenuItem(hwnd, CM_HELP));
    Pump();
    ASSERT_TRUE(ChooseMenuItem(hwnd, CM_HELP));
    Pump();
    std::vector<THelpWindow*> windows = HelpWindowsOf(window);
    ASSERT_EQ(windows.size(), 2u);
    RECT client;
    GetClientRect(windows[0], &client);
    EXPECT_EQ(client.right, 350);
    EXPECT_EQ(client.bottom, 350);
    EXPECT_EQ(windows[0]->Attr.X, 150);
    EXPECT_EQ(windows[0]->Attr.Y, 150);
    // Not modal: a move on the board is still played and answered.
    UserMove("e2", "e4");
    EXPECT_EQ(MoveNo, 2);
    ClickDlgItem(windows[1], ID_HELPCANCEL);
    Pump();
    EXPECT_EQ(HelpWindowsOf(window).size(), 1u);
    // The title bar's close button closes the other one.
    SimulateCloseRequest(windows[0]);
    Pump();
    EXPECT_TRUE(HelpWindowsOf(window).empty());
    EXPECT_TRUE(IsWindow(hwnd));
}

} // namespace
