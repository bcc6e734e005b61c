// A bar's popups are made only when the user first reaches for the bar: the first
// Alt+letter, F10, the first click and the arrow keys must open them as if they had been
// there from the start, and a swapped-in bar's as well.
#include "window_fixture.h"

#include "platform/menu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

const MenuItem GamePopup[] = {{"&New", 101}, {"&Quit", 102}};
const MenuItem ViewPopup[] = {{"&Flip", 201}};
const MenuItem HelpPopup[] = {{"&About", 301}};
const MenuItem MainBar[] = {
    {"&Game", 0, MF_POPUP, GamePopup},
    {"&View", 0, MF_POPUP, ViewPopup},
    {"&Help", 0, MF_POPUP | MF_HELP, HelpPopup},
};
const MenuItem OtherPopup[] = {{"&Done", 401}};
const MenuItem OtherBar[] = {{"&Setup", 0, MF_POPUP, OtherPopup}};
const MenuItem CommandBar[] = {{"&Stop", 501}, {"&Setup", 0, MF_POPUP, OtherPopup}};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Attr.Menu = LoadMenu(MainBar);
        ASSERT_TRUE(w.Create());
        ShowWindow(&w, SW_SHOW);
        DispatchAll();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == "Popups") frame = top;
        ASSERT_NE(frame, nullptr);
        bar = frame->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        client = QApplication::focusWidget(); // the keys go there, as to the program's window
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override {
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
        w.Destroy();
        DiscardQueue();
    }
    // The items of the popup that is open, as shown; empty when none is.
    static std::string OpenPopup() {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return "";
        std::string items;
        for (QAction* a : popup->actions()) items += a->text().toStdString() + ";";
        return items;
    }
    // The highlighted item of the open popup; empty when none is.
    static std::string Highlighted() {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popup && popup->activeAction() ? popup->activeAction()->text().toStdString() : "";
    }
    int F10Seen() const {
        int n = 0;
        for (const MSG& m : w.received) n += m.message == WM_SYSKEYDOWN && m.wParam == VK_F10;
        return n;
    }
    void PressF10(Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(client, Qt::Key_F10, modifiers);
        DispatchAll(); // the key reaches the bar through the window's messages
    }
    // Escape until no popup is open and the bar has let the keyboard go, as a user would.
    // The offscreen screen leaves no window active once a popup has closed, where a desktop
    // gives the activation back: so does this, before the next key goes through the queue.
    void CloseAll() {
        while (QWidget* open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
        if (QApplication::focusWidget() != client)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ProcessPendingEvents();
        if (QApplication::activeWindow() != frame) {
            frame->activateWindow();
            ProcessPendingEvents();
        }
    }
    RecordingWindow w{nullptr, "Popups", 20, 20, 300, 120};
    QWidget* frame = nullptr;
    QMenuBar* bar = nullptr;
    QWidget* client = nullptr;
};

TEST_F(PopupTest, TheFirstAltLetterOpensItsPopup) {
    QTest::keyClick(client, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(OpenPopup(), "&New;&Quit;");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(OpenPopup(), "&Flip;") << "the arrow goes on to the next popup";
    CloseAll();
    QTest::keyClick(client, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(OpenPopup(), "&About;") << "the popup at the right end";
}

TEST_F(PopupTest, TheFirstClickOnTheBarOpensItsPopup) {
    RECT r;
    ASSERT_TRUE(GetMenuBarItemRect(&w, "&View", &r));
    const QPoint atView =
        bar->mapFrom(frame, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QTest::mouseClick(bar, Qt::LeftButton, {}, atView);
    EXPECT_EQ(OpenPopup(), "&Flip;");
}

TEST_F(PopupTest, ASwappedInBarOpensItsOwnPopups) {
    QTest::keyClick(client, Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(OpenPopup(), "&New;&Quit;");
    CloseAll();
    HMENU main = GetMenu(&w);
    HMENU other = LoadMenu(OtherBar);
    SetMenu(&w, other);
    QTest::keyClick(client, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(OpenPopup(), "&Done;");
    CloseAll();
    SetMenu(&w, main);
    DestroyMenu(other);
    QTest::keyClick(client, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(OpenPopup(), "&New;&Quit;") << "the first bar once more";
}

TEST_F(PopupTest, F10OpensTheFirstPopupAtItsFirstItem) {
    PressF10();
    EXPECT_EQ(OpenPopup(), "&New;&Quit;");
    EXPECT_EQ(Highlighted(), "&New");
    EXPECT_EQ(F10Seen(), 1) << "the window saw F10 before the bar took it";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(OpenPopup(), "&Flip;");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    EXPECT_EQ(OpenPopup(), "&New;&Quit;");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(OpenPopup(), "");
    CloseAll();
    EXPECT_EQ(QApplication::focusWidget(), client) << "the keys are the window's again";
    DispatchAll();
    for (const MSG& m : w.received)
        EXPECT_NE(m.wParam, WPARAM(VK_MENU)) << "the Alt given to the bar is not the window's";
}

TEST_F(PopupTest, F10WithAModifierIsLeftToTheWindow) {
    const Qt::KeyboardModifiers held[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    int seen = 0;
    for (Qt::KeyboardModifiers mods : held) {
        PressF10(mods);
        EXPECT_EQ(OpenPopup(), "") << mods;
        EXPECT_EQ(QApplication::focusWidget(), client) << mods;
        EXPECT_EQ(F10Seen(), ++seen) << mods;
    }
}

TEST_F(PopupTest, F10OpensASwappedInBarsFirstPopup) {
    HMENU main = GetMenu(&w);
    HMENU other = LoadMenu(OtherBar);
    SetMenu(&w, other);
    PressF10();
    EXPECT_EQ(OpenPopup(), "&Done;");
    EXPECT_EQ(Highlighted(), "&Done");
    CloseAll();
    SetMenu(&w, main);
    DestroyMenu(other);
    PressF10();
    EXPECT_EQ(OpenPopup(), "&New;&Quit;") << "the first bar once more";
}

// Commands before the first popup are passed over; a bar of commands only keeps the keys
// with the window, as its highlight would not show.
TEST_F(PopupTest, F10PassesOverCommandsToTheFirstPopup) {
    const MenuItem commandsOnly[] = {{"&Stop", 501}};
    const struct {
        std::span<const MenuItem> bar;
        std::string opens;
    } cases[] = {{CommandBar, "&Done;"}, {commandsOnly, ""}};
    HMENU main = GetMenu(&w);
    for (const auto& c : cases) {
        HMENU menu = LoadMenu(c.bar);
        SetMenu(&w, menu);
        PressF10();
        EXPECT_EQ(OpenPopup(), c.opens);
        EXPECT_EQ(QApplication::focusWidget() == client, c.opens.empty()) << "the keys' place";
        CloseAll();
        SetMenu(&w, main);
        DestroyMenu(menu);
    }
    EXPECT_EQ(w.Count(WM_COMMAND), 0) << "no command was chosen on the way";
}

} // namespace
