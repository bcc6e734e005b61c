// The message queue: order, one-window peeks, send, dispatch through response tables,
// timers, accelerators, the close paths and the main loop.
#include "window_fixture.h"

#include "platform/menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

// Puts messages into the queue by posting, simulated input and timers, then checks which come out,
// in what order and what they cause. Tests read them back with PeekMessage, GetMessage or
// TakeQueued, or let DispatchAll, SendMessage or RunMessageLoop run the handlers of small window
// classes that log what reached them. One queue serves all the windows, so the fixture empties it
// before and after each test, and MakeWindow empties it again after showing a window. Counts and
// lists then hold only what the test itself put in.
class QueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitPlatform();
        DiscardQueue();
    }
    void TearDown() override { DiscardQueue(); }

    // The caller owns the window, and as a local of the test body it is gone before TearDown runs.
    // Create is checked with EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<RecordingWindow> MakeWindow(const char* title) {
        auto w = std::make_unique<RecordingWindow>(nullptr, title);
        EXPECT_TRUE(w->Create());
        ShowWindow(w.get(), SW_SHOW);
        DiscardQueue(); // the first paint
        return w;
    }
};

TEST_F(QueueTest, PeekForOneWindowTakesItsMessagesInOrderAndLeavesTheRest) {
    auto a = MakeWindow("A");
    auto b = MakeWindow("B");
    PostMessage(a.get(), WM_USER + 1, 0, 0);
    PostMessage(b.get(), WM_USER + 2, 0, 0);
    PostMessage(a.get(), WM_USER + 3, 0, 0);
    PostMessage(b.get(), WM_USER + 4, 0, 0);

    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, a.get(), 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    // The count covers both windows: two messages for A, two for B, and the peek took none.
    EXPECT_EQ(QueuedMessageCount(), 4) << "PM_NOREMOVE leaves the message";

    // A's two messages come out together although one of B's was posted between them.
    EXPECT_EQ(TakeQueued(a.get()), (std::vector<UINT>{WM_USER + 1, WM_USER + 3}));
    EXPECT_EQ(TakeQueued(b.get()), (std::vector<UINT>{WM_USER + 2, WM_USER + 4}));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "an empty queue changes nothing";
}

TEST_F(QueueTest, MessagesAreStampedWithTheTickCounter) {
    auto a = MakeWindow("A");
    DWORD before = GetTickCount();
    PostMessage(a.get(), WM_USER, 0, 0);
    // Read before the peek, so a stamp made when the message is taken out, rather than when it is
    // posted, could fall past this bound.
    DWORD after = GetTickCount();
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, a.get(), 0, 0, PM_REMOVE));
    EXPECT_GE(msg.time, before);
    EXPECT_LE(msg.time, after);
}

TEST_F(QueueTest, NumberRangeFilterSkipsOtherMessages) {
    auto a = MakeWindow("A");
    PostMessage(a.get(), WM_USER + 1, 0, 0);
    PostMessage(a.get(), WM_TIMER, 7, 0);
    MSG msg;
    // The same number as both ends makes a range of one message. The older WM_USER + 1 is passed
    // over and must still be queued afterwards.
    ASSERT_TRUE(PeekMessage(&msg, a.get(), WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(TakeQueued(a.get()), (std::vector<UINT>{WM_USER + 1}));
}

TEST_F(QueueTest, QuitIsOnlySeenWithoutWindowFilter) {
    auto a = MakeWindow("A");
    PostQuitMessage(3);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, a.get(), 0, 0, PM_REMOVE))
        << "a poll for one window must not swallow the quit";
    // GetMessage answers zero for the quit message and leaves the exit code in wParam. With the
    // quit lost there would be nothing here to end the wait.
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(QueueTest, InputArrivesInOrderAndMovesBetweenPressesAreKept) {
    auto a = MakeWindow("A");
    SimulateMouse(a.get(), WM_MOUSEMOVE, 5, 5);
    SimulateMouse(a.get(), WM_MOUSEMOVE, 6, 7); // joins the move before it
    SimulateMouse(a.get(), WM_LBUTTONDOWN, 6, 7);
    SimulateMouse(a.get(), WM_MOUSEMOVE, 20, 9);
    SimulateKey(a.get(), 'N');
    SimulateMouse(a.get(), WM_LBUTTONDOWN, 20, 9);

    std::vector<MSG> got;
    MSG msg;
    while (PeekMessage(&msg, a.get(), 0, 0, PM_REMOVE)) got.push_back(msg);
    std::vector<UINT> numbers;
    for (const MSG& m : got) numbers.push_back(m.message);
    // Five mouse calls and one key make six messages: the first two moves become one, and the key
    // gives a press and a release. The move to 20,9 stays separate because a button press lies
    // before it.
    EXPECT_EQ(numbers, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_KEYDOWN,
                                          WM_KEYUP, WM_LBUTTONDOWN}));
    // Stops the test on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(GET_X_LPARAM(got[0].lParam), 6);
    EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), 7) << "the joined move has the latest point";
    EXPECT_EQ(GET_X_LPARAM(got[2].lParam), 20);
    EXPECT_EQ(got[3].wParam, WPARAM('N'));
}

TEST_F(QueueTest, SendRunsTheHandlerAtOnceAndPostWaitsForDispatch) {
    auto a = MakeWindow("A");
    EXPECT_EQ(SendMessage(a.get(), WM_USER + 5, 1, 2), 0);
    ASSERT_EQ(a->received.size(), 1u) << "sent: handled before SendMessage returns";
    EXPECT_EQ(a->received[0].wParam, 1u);
    // A sent message never shows up in the queue; only the posted one below does.
    EXPECT_EQ(QueuedMessageCount(), 0);

    PostMessage(a.get(), WM_USER + 6, 0, 0);
    EXPECT_EQ(a->received.size(), 1u) << "posted: nothing runs before dispatch";
    EXPECT_EQ(DispatchAll(), 1);
    EXPECT_EQ(a->received.back().message, WM_USER + 6u);
}

// A window with a response table: one message handler, one command handler, and a
// WM_COMMAND handler that sees every command first and passes it on.
class TableWindow : public Window {
public:
    explicit TableWindow(bool seeCommandsFirst) : Window(nullptr, "Table") {
        OnMessage(WM_LBUTTONDOWN, &TableWindow::WMLButtonDown);
        OnMessage(WM_USER + 100, &TableWindow::Answer);
        OnCommand(24329, &TableWindow::CMNew);
        // With this entry the window's own handler gets WM_COMMAND in place of the default
        // routing, so the CMNew entry is reached only if that handler passes the message on.
        if (seeCommandsFirst) OnMessage(WM_COMMAND, &TableWindow::WMCommand);
    }
    void WMLButtonDown(MSG&) { log.push_back("down"); }
    // A handler may return void or an LRESULT; a returned value becomes the answer of SendMessage,
    // so wParam 21 gives 42.
    LRESULT Answer(MSG& msg) { return LRESULT(msg.wParam * 2); }
    void CMNew(MSG&) { log.push_back("new"); }
    void WMCommand(MSG& msg) {
        log.push_back("command");
        // Looks up the command handler. Without this call the case with 24329 would log "command"
        // but not "new".
        DefCommandProc(msg);
    }
    std::vector<std::string> log;
};

TEST_F(QueueTest, ResponseTableRoutesMessagesAndCommands) {
    struct Case {
        bool seeCommandsFirst;
        UINT message;
        WPARAM wParam;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false, WM_LBUTTONDOWN, 0, {"down"}},
        {false, WM_COMMAND, 24329, {"new"}},
        {false, WM_COMMAND, 999, {}}, // no handler: nothing happens
        {true, WM_COMMAND, 24329, {"command", "new"}},
        {true, WM_COMMAND, 999, {"command"}},
    };
    for (const Case& c : cases) {
        // A new window for each case, so every log starts empty.
        TableWindow w(c.seeCommandsFirst);
        ASSERT_TRUE(w.Create());
        SendMessage(&w, c.message, c.wParam, 0);
        EXPECT_EQ(w.log, c.log) << "message " << c.message << " wParam " << c.wParam;
        EXPECT_EQ(SendMessage(&w, WM_USER + 100, 21, 0), 42) << "handlers can answer";
    }
}

TEST_F(QueueTest, MessagesForADestroyedWindowAreDropped) {
    auto a = MakeWindow("A");
    // The handle is the window's address and outlives the window here. The calls after the reset
    // must therefore recognise it as gone without reading through it.
    HWND h = a.get();
    PostMessage(h, WM_USER, 0, 0);
    SetTimer(h, 1, 5);
    a.reset();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(QueuedMessageCount(), 0);
    EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_FALSE(KillTimer(h, 1)) << "its timers went with it";
}

TEST_F(QueueTest, CursorPosDuringDispatchIsThePointOfTheMouseMessage) {
    auto a = MakeWindow("A");
    struct Seen : Window {
        Seen() : Window(nullptr, "Seen") { OnMessage(WM_LBUTTONDOWN, &Seen::Down); }
        void Down(MSG&) {
            // The cursor position is in screen coordinates, so it is turned back into client ones
            // to compare with the 30,40 that was posted.
            GetCursorPos(&pt);
            ScreenToClient(this, &pt);
        }
        // A start value no case expects, so a handler that never ran fails the test.
        POINT pt{-1, -1};
    } w;
    ASSERT_TRUE(w.Create());
    // Posted before the move to 3,3, which is thus already known when the press is dispatched. A
    // live cursor position would give that later point instead.
    PostMessage(&w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
    SimulateMouse(a.get(), WM_MOUSEMOVE, 3, 3); // a later move elsewhere
    DispatchAll();
    EXPECT_EQ(w.pt.x, 30);
    EXPECT_EQ(w.pt.y, 40);
}

// Timers.

// Only lower bounds on time are asserted: a loaded machine delays ticks, and a tick
// read late may come less than a period before the next, but no tick ever comes early.
TEST_F(QueueTest, TimerTicksAtItsPeriodWithAtMostOneWaiting) {
    auto a = MakeWindow("A");
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    constexpr int period = 20;
    ASSERT_EQ(SetTimer(a.get(), 202, period), 202u);

    // Leave the ticks unread for several periods once one waits: only one may wait.
    MSG msg;
    while (!PeekMessage(&msg, a.get(), WM_TIMER, WM_TIMER, PM_NOREMOVE)) ProcessPendingEvents();
    // Eight periods, 160 ms, in which a queue that stored every tick would gather several.
    auto until = Clock::now() + milliseconds(8 * period);
    while (Clock::now() < until) ProcessPendingEvents();
    int waiting = 0;
    while (PeekMessage(&msg, a.get(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        ++waiting;
        EXPECT_EQ(msg.wParam, 202u);
    }
    EXPECT_EQ(waiting, 1);

    // Once read, ticks come again and no faster than their period: the timer's ticks are
    // due a period apart, so besides one overdue tick at most one more comes per period.
    const auto start = Clock::now();
    constexpr int ticks = 6;
    for (int i = 0; i < ticks; i++) {
        ASSERT_TRUE(GetMessage(&msg, a.get(), WM_TIMER, WM_TIMER));
        EXPECT_EQ(msg.wParam, 202u);
    }
    // Of six ticks one may be overdue and the next may fall due at any moment, which leaves four
    // full periods: 4 * 20 = 80 ms, less 2 ms of allowance, so at least 78.
    EXPECT_GE(Clock::now() - start, milliseconds((ticks - 2) * period - 2));

    // Killing it removes a waiting tick and stops the ticks.
    until = Clock::now() + milliseconds(2 * period);
    while (Clock::now() < until) ProcessPendingEvents();
    EXPECT_TRUE(KillTimer(a.get(), 202));
    until = Clock::now() + milliseconds(3 * period);
    while (Clock::now() < until) ProcessPendingEvents();
    EXPECT_FALSE(PeekMessage(&msg, a.get(), WM_TIMER, WM_TIMER, PM_REMOVE));
    // The timer is already gone, so a second kill answers false.
    EXPECT_FALSE(KillTimer(a.get(), 202));
}

// Accelerators.

const UINT IdUndo = 24361, IdRedo = 24362;
// Backspace stands here twice, so only the modifier tells undo from redo.
const ACCEL TestKeys[] = {
    {FVIRTKEY | FALT, VK_BACK, IdUndo},
    {FVIRTKEY | FCONTROL, VK_BACK, IdRedo},
    {FVIRTKEY | FALT, VK_F4, CM_EXIT},
};
const AcceleratorTable TestAccelerators = MakeAccelerators(TestKeys);

// Records commands and does not pass them on, so CM_EXIT from Alt+F4 is only noted and the window
// stays open.
class CommandWindow : public RecordingWindow {
public:
    CommandWindow() : RecordingWindow(nullptr, "Commands") {
        OnMessage(WM_COMMAND, &CommandWindow::WMCommand);
    }
    void WMCommand(MSG& msg) { commands.push_back(LOWORD(msg.wParam)); }
    std::vector<UINT> commands;
};

TEST_F(QueueTest, AcceleratorKeysDeliverTheirCommandAtOnce) {
    struct Case {
        WORD key;
        LPARAM modifiers;
        bool translated;
        UINT command;
    };
    const Case cases[] = {
        {VK_BACK, KEY_ALT_DOWN, true, IdUndo},
        {VK_BACK, KEY_CONTROL_DOWN, true, IdRedo},
        {VK_BACK, 0, false, 0},                             // plain Backspace is no key of ours
        {VK_BACK, KEY_ALT_DOWN | KEY_SHIFT_DOWN, false, 0}, // modifiers must match exactly
        {VK_F4, KEY_ALT_DOWN, true, CM_EXIT},
    };
    for (const Case& c : cases) {
        CommandWindow w;
        ASSERT_TRUE(w.Create());
        DiscardQueue();
        SimulateKey(&w, c.key, c.modifiers);
        ProcessPendingEvents();
        MSG msg;
        ASSERT_TRUE(PeekMessage(&msg, &w, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
        // A key pressed with Alt arrives as WM_SYSKEYDOWN, with Control alone as WM_KEYDOWN;
        // translation has to accept both.
        EXPECT_EQ(msg.message, UINT(c.modifiers & KEY_ALT_DOWN ? WM_SYSKEYDOWN : WM_KEYDOWN));
        EXPECT_EQ(TranslateAccelerator(&w, &TestAccelerators, &msg), c.translated ? TRUE : FALSE);
        std::vector<UINT> expected;
        if (c.translated) expected.push_back(c.command);
        // Nothing is dispatched between the translation and this check, so the command must have
        // been sent, not posted.
        EXPECT_EQ(w.commands, expected) << "key " << c.key;
        DiscardQueue();
    }
}

TEST_F(QueueTest, AcceleratorOfAGrayedMenuItemIsNotSent) {
    const MenuItem edit[] = {{"&Undo\tALT+BkSp", IdUndo, MF_GRAYED}};
    const MenuItem bar[] = {{"&Edit", 0, MF_POPUP, edit}};
    CommandWindow w;
    // Set before Create, so the window is made with its menu.
    w.Attr.Menu = LoadMenu(bar);
    ASSERT_TRUE(w.Create());
    // Built by hand and never queued: the modifiers are taken from the message's own lParam, and
    // the same message can be tried twice.
    MSG key{&w, WM_SYSKEYDOWN, VK_BACK, KEY_ALT_DOWN, 0, {}};
    EXPECT_FALSE(TranslateAccelerator(&w, &TestAccelerators, &key));
    EnableMenuItem(GetMenu(&w), IdUndo, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_TRUE(TranslateAccelerator(&w, &TestAccelerators, &key));
    // Exactly one entry: the try while the item was grayed sent nothing.
    EXPECT_EQ(w.commands, (std::vector<UINT>{IdUndo}));
}

// Closing: every path asks CanClose; the main window's end ends the loop.

class ClosingWindow : public Window {
public:
    explicit ClosingWindow(int refusals) : Window(nullptr, "Closing"), refusals_(refusals) {}
    BOOL CanClose() override {
        ++asked;
        // With refusals 1 the first call sees 1, refuses and leaves 0; the second sees 0 and
        // agrees, as do later ones.
        return refusals_-- > 0 ? FALSE : TRUE;
    }
    int asked = 0;

private:
    int refusals_;
};

TEST_F(QueueTest, EveryClosePathAsksCanCloseAndTheLoopEndsWithTheWindow) {
    enum class Path { WindowManager, ExitCommand, AltF4 };
    for (Path path : {Path::WindowManager, Path::ExitCommand, Path::AltF4}) {
        // Held by a plain pointer because closing ends the window but not the object: asked is
        // still read after the loop, and the delete below frees it.
        auto* w = new ClosingWindow(1);
        // Makes the window's end post the quit that lets RunMessageLoop return.
        w->QuitOnDestroy = TRUE;
        ASSERT_TRUE(w->Create());
        ShowWindow(w, SW_SHOW);
        auto request = [&] {
            switch (path) {
                case Path::WindowManager: SimulateCloseRequest(w); break;
                case Path::ExitCommand: PostMessage(w, WM_COMMAND, CM_EXIT, 0); break;
                case Path::AltF4: SimulateKey(w, VK_F4, KEY_ALT_DOWN); break;
            }
        };
        request();
        // As the main loop does: Alt+F4 arrives as a key and becomes the exit command.
        ProcessPendingEvents();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!TranslateAccelerator(w, &TestAccelerators, &msg)) DispatchMessage(&msg);
        ASSERT_EQ(w->asked, 1) << "path " << int(path);
        ASSERT_TRUE(IsWindow(w)) << "a refusal keeps the window";

        request();
        // The second request is already queued or pending when the loop starts. CanClose now
        // agrees, the window is destroyed and the loop returns exit code 0.
        EXPECT_EQ(RunMessageLoop(w, &TestAccelerators), 0);
        EXPECT_EQ(w->asked, 2);
        EXPECT_FALSE(IsWindow(w));
        delete w;
    }
}

TEST_F(QueueTest, DisabledWindowGetsNoInputButStillItsOtherMessages) {
    auto a = MakeWindow("A");
    EnableWindow(a.get(), FALSE);
    SimulateMouse(a.get(), WM_LBUTTONDOWN, 5, 5);
    SimulateKey(a.get(), VK_BACK, KEY_ALT_DOWN);
    SimulateCloseRequest(a.get());
    PostMessage(a.get(), WM_USER, 0, 0);
    // The click, the key and the close request are all missing; only the posted message got
    // through.
    EXPECT_EQ(TakeQueued(a.get()), (std::vector<UINT>{WM_USER}));
    EnableWindow(a.get(), TRUE);
    SimulateMouse(a.get(), WM_LBUTTONDOWN, 5, 5);
    // Input refused while disabled is dropped, not held back: after enabling, only the new click
    // is there.
    EXPECT_EQ(TakeQueued(a.get()), (std::vector<UINT>{WM_LBUTTONDOWN}));
}

} // namespace
