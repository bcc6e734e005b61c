// Menu bars from tables: where the bar puts its popups, what an item shows, what
// choosing one does, the item states, swapping bars; and Alt+F4 without any table.
#include "window_fixture.h"

#include "platform/menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tables of items are turned into menus by LoadMenu, and MenuWindow wears one as its bar and logs
// the command ids that reach it. A test acts through ChooseMenuItem, SimulateKey or the menu
// calls, then compares the log or an item's view with what it expects. Choices and keys go through
// the message queue, so DispatchAll has to run before their effect is checked. MenuTest gives each
// of its tests a fresh, shown window, while the Alt+F4 test builds its own window with no menu.
enum : UINT { IdNew = 101, IdUndo = 102, IdSound = 103, IdRules = 104, IdDone = 201 };

const MenuItem FilePopup[] = {
    {"&New", IdNew},
    {"&Undo\tALT+BkSp", IdUndo, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {"&Sound", IdSound, MF_CHECKED},
};
const MenuItem HelpPopup[] = {{"&Rules", IdRules}};
// Entries of the bar have id 0, so the tests find them by their text, ampersand included, and the
// items inside the popups by id.
const MenuItem MainBar[] = {
    {"&File", 0, MF_POPUP, FilePopup},
    {"&Help", 0, MF_POPUP | MF_HELP, HelpPopup},
};
// Shares no id with MainBar, so whether IdDone or IdNew is found tells which bar the window has.
const MenuItem SetupPopup[] = {{"&Done", IdDone}};
const MenuItem SetupBar[] = {{"&Setup", 0, MF_POPUP, SetupPopup}};

class MenuWindow : public RecordingWindow {
public:
    MenuWindow() : RecordingWindow(nullptr, "Menus", 20, 20, 300, 120) {
        Attr.Menu = LoadMenu(MainBar);
        OnMessage(WM_COMMAND, &MenuWindow::WMCommand);
    }
    void WMCommand(MSG& msg) { commands.push_back(LOWORD(msg.wParam)); }
    std::vector<UINT> commands;
};

class MenuTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(w.Create());
        ShowWindow(&w, SW_SHOW);
        DispatchAll();
    }
    void TearDown() override {
        w.Destroy();
        DiscardQueue();
    }
    MenuWindow w;
};

TEST_F(MenuTest, HelpStandsAtTheRightEndOfTheBar) {
    RECT file, help;
    ASSERT_TRUE(GetMenuBarItemRect(&w, "&File", &file));
    ASSERT_TRUE(GetMenuBarItemRect(&w, "&Help", &help));
    // The bounds leave room for the style's margins and font: help must start in the right half of
    // the 300 and end within 20 of its edge.
    EXPECT_LT(file.left, 10);
    EXPECT_GT(help.left, 150) << "help at " << help.left << " in a bar 300 wide";
    EXPECT_LE(help.right, 300);
    EXPECT_GE(help.right, 280);
    EXPECT_EQ(help.top, file.top);
}

TEST_F(MenuTest, TextAfterATabIsShownButIsNoKeyBinding) {
    MenuItemView view;
    ASSERT_TRUE(GetMenuItemView(&w, IdUndo, &view));
    EXPECT_EQ(view.Text, "&Undo\tALT+BkSp");
    EXPECT_FALSE(view.HasShortcut);
    EXPECT_FALSE(view.Enabled) << "the table's initial gray state";

    // Enabled first, because a grayed item could ignore the key and the empty log would then prove
    // nothing.
    EnableMenuItem(GetMenu(&w), IdUndo, MF_BYCOMMAND | MF_ENABLED);
    SimulateKey(&w, VK_BACK, KEY_ALT_DOWN);
    DispatchAll();
    EXPECT_TRUE(w.commands.empty()) << "only an accelerator table turns keys into commands";
    EXPECT_EQ(w.Count(WM_SYSKEYDOWN), 1);
}

TEST_F(MenuTest, ChoosingAnItemPostsItsCommand) {
    ASSERT_TRUE(ChooseMenuItem(&w, IdNew));
    EXPECT_TRUE(w.commands.empty()) << "no program code runs inside the menu's handler";
    DispatchAll();
    EXPECT_EQ(w.commands, (std::vector<UINT>{IdNew}));
    ASSERT_TRUE(ChooseMenuItem(&w, IdRules));
    DispatchAll();
    EXPECT_EQ(w.commands, (std::vector<UINT>{IdNew, IdRules})) << "items of the help popup too";
    EXPECT_FALSE(ChooseMenuItem(&w, IdUndo)) << "a grayed item cannot be chosen";
}

TEST_F(MenuTest, StatesChangeOnScreenAndChoosingLeavesTheCheckMarkAlone) {
    HMENU menu = GetMenu(&w);
    MenuItemView view;
    // The steps build on each other: Sound starts checked, is cleared, then checked again for the
    // choice after the loop. Each row states both attributes, so a check that disturbed the
    // graying, or the reverse, would show.
    struct Case {
        UINT id;
        bool check; // CheckMenuItem, else EnableMenuItem
        UINT flags;
        bool enabled, checked;
    } const steps[] = {
        {IdSound, true, MF_UNCHECKED, true, false},
        {IdSound, true, MF_CHECKED, true, true},
        {IdNew, false, MF_GRAYED, false, false},
        {IdNew, false, MF_ENABLED, true, false},
    };
    for (const Case& s : steps) {
        if (s.check)
            CheckMenuItem(menu, s.id, MF_BYCOMMAND | s.flags);
        else
            EnableMenuItem(menu, s.id, MF_BYCOMMAND | s.flags);
        ASSERT_TRUE(GetMenuItemView(&w, s.id, &view));
        EXPECT_EQ(bool(view.Enabled), s.enabled) << s.id << " " << s.flags;
        EXPECT_EQ(bool(view.Checked), s.checked) << s.id << " " << s.flags;
    }
    // The mark is on at this point, so a choice that toggled it would leave it off.
    ChooseMenuItem(&w, IdSound);
    DispatchAll();
    ASSERT_TRUE(GetMenuItemView(&w, IdSound, &view));
    EXPECT_TRUE(view.Checked) << "only CheckMenuItem moves the mark";
    EXPECT_EQ(GetMenuState(menu, IdSound, MF_BYCOMMAND), int(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND), -1);
}

TEST_F(MenuTest, SetMenuSwapsTheBarAndKeepsTheOldMenusStates) {
    HMENU main = GetMenu(&w);
    HMENU setup = LoadMenu(SetupBar);
    // Grayed through the menu's handle before the swap, so that the state has to survive while
    // another bar is shown.
    EnableMenuItem(main, IdNew, MF_BYCOMMAND | MF_GRAYED);

    ASSERT_TRUE(SetMenu(&w, setup));
    MenuItemView view;
    EXPECT_TRUE(GetMenuItemView(&w, IdDone, &view));
    EXPECT_FALSE(GetMenuItemView(&w, IdNew, &view));
    RECT r;
    EXPECT_FALSE(GetMenuBarItemRect(&w, "&Help", &r)) << "the help popup went with its bar";
    ChooseMenuItem(&w, IdDone);
    DispatchAll();
    EXPECT_EQ(w.commands, (std::vector<UINT>{IdDone}));

    ASSERT_TRUE(SetMenu(&w, main));
    ASSERT_TRUE(GetMenuItemView(&w, IdNew, &view));
    EXPECT_FALSE(view.Enabled) << "graying done before the swap is still there";
    EXPECT_TRUE(GetMenuBarItemRect(&w, "&Help", &r));
    EXPECT_FALSE(GetMenuItemView(&w, IdDone, &view));
    EXPECT_TRUE(DestroyMenu(setup)) << "the swapped-out menu is the program's to destroy";
}

class ClosableWindow : public RecordingWindow {
public:
    ClosableWindow() : RecordingWindow(nullptr, "Closable") {}
    // Counts each request and answers with allow, which starts as FALSE, so the first close is
    // refused.
    BOOL CanClose() override {
        ++asked;
        return allow;
    }
    int asked = 0;
    BOOL allow = FALSE;
};

TEST(AltF4, ClosesATopLevelWindowThroughCanCloseWithoutAnyAccelerator) {
    ClosableWindow w;
    ASSERT_TRUE(w.Create());
    ShowWindow(&w, SW_SHOW);
    DispatchAll();
    SimulateKey(&w, VK_F4); // F4 alone is an ordinary key
    SimulateKey(&w, VK_F4, KEY_ALT_DOWN);
    DispatchAll();
    // Both keys have been dispatched by now; had plain F4 asked as well, the count would be 2.
    EXPECT_EQ(w.asked, 1);
    EXPECT_TRUE(IsWindow(&w)) << "a refusal keeps it";
    w.allow = TRUE;
    SimulateKey(&w, VK_F4, KEY_ALT_DOWN);
    DispatchAll();
    EXPECT_EQ(w.asked, 2);
    EXPECT_FALSE(IsWindow(&w));
}

} // namespace
