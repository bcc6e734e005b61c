// The message queue, dispatching, accelerators and timers.
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/private/native.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

using SteadyClock = std::chrono::steady_clock;

// Keeps the program's waiting messages in one queue, oldest first, and hands them to windows.
// Posts, input from the Qt side, timer ticks and quit requests are appended; GetMessage and
// PeekMessage let Qt run, then take the oldest match, and DispatchMessage passes it to the
// window's HandleMessage. SendMessage skips the queue. A timer or window remembers that its
// WM_TIMER or WM_PAINT is queued, so code that takes a message out for handling must call
// NoteRemoved. The state is plain statics without locks, so calls belong on one thread.
static std::deque<MSG> messageQueue;

// Peeks read the clock only every PumpCheckInterval-th time and let Qt run at most once
// per PumpPeriod, so that a poll with nothing to do costs a few nanoseconds. The search
// peeks once in 64 moves tried, so the clock is read about every 500 moves.
static constexpr unsigned PumpCheckInterval = 8;
static constexpr auto PumpPeriod = std::chrono::milliseconds(1);
static unsigned peekCount = 0;
static SteadyClock::time_point lastPump;

// The point GetCursorPos answers: the dispatched mouse message's, else the last seen.
static POINT lastCursorPoint;
static POINT dispatchPoint;
// A count, not a flag: a mouse handler may run a loop of its own that dispatches further mouse
// messages.
static int dispatchPointDepth = 0;

static DWORD NowMs() {
    using namespace std::chrono;
    return DWORD(duration_cast<milliseconds>(SteadyClock::now().time_since_epoch()).count());
}

static bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

static bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (hwnd && m.hwnd != hwnd) return false; // so WM_QUIT only without a window filter
    if (m.message == WM_QUIT) return true;
    if (filterMin == 0 && filterMax == 0) return true;
    return m.message >= filterMin && m.message <= filterMax;
}

// Timers: a Qt timer per program timer; its tick only queues a message.
namespace {
struct TimerEntry {
    HWND hwnd;
    UINT id;
    int qtId;
    bool waiting; // its WM_TIMER is in the queue
};

class TimerHost : public QObject {
protected:
    void timerEvent(QTimerEvent* event) override;
};
} // namespace

// Adding or erasing an entry can move the others, so a pointer from FindTimer holds only until
// then.
static std::vector<TimerEntry> timers;
static TimerHost* timerHost = nullptr;

static TimerEntry* FindTimer(HWND hwnd, UINT id) {
    for (TimerEntry& t : timers)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

void TimerHost::timerEvent(QTimerEvent* event) {
    for (TimerEntry& t : timers) {
        if (t.qtId != event->timerId()) continue;
        // A timer has at most one tick queued: those that come before it is taken are dropped, so
        // a slow handler finds no backlog.
        if (!t.waiting) {
            t.waiting = true;
            messageQueue.push_back(MSG{t.hwnd, WM_TIMER, t.id, 0, NowMs(), lastCursorPoint});
        }
        return;
    }
}

static void NoteRemoved(const MSG& m) {
    if (m.message != WM_TIMER) {
        if (m.message == WM_PAINT && IsWindow(m.hwnd) && m.hwnd->NativeSide())
            m.hwnd->NativeSide()->paintQueued = false;
        return;
    }
    if (TimerEntry* t = FindTimer(m.hwnd, UINT(m.wParam))) t->waiting = false;
}

void PumpNativeEvents() {
    InitPlatform();
    // Stamped before Qt runs, so a peek made from one of its events also waits out PumpPeriod
    // before pumping again.
    lastPump = SteadyClock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

static inline void MaybePump() {
    if (++peekCount % PumpCheckInterval != 0) return;
    if (SteadyClock::now() - lastPump >= PumpPeriod) PumpNativeEvents();
}

static bool Take(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = messageQueue.begin(); it != messageQueue.end(); ++it) {
        if (!Matches(*it, hwnd, filterMin, filterMax)) continue;
        *msg = *it;
        // A message only looked at stays queued, so its timer or paint flag must stay set too.
        if (remove) {
            messageQueue.erase(it);
            NoteRemoved(*msg);
        }
        return true;
    }
    return false;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    POINT pt = lastCursorPoint;
    if (hwnd && IsMouseMessage(message)) {
        // Mouse messages carry client coordinates in lParam, while MSG's pt is on the screen;
        // other messages get the last seen cursor position.
        pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &pt);
    }
    messageQueue.push_back(MSG{hwnd, message, wParam, lParam, NowMs(), pt});
    return TRUE;
}

void QueueInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT screenPt) {
    // Noted before the window is checked, so GetCursorPos follows the mouse over disabled windows
    // too.
    lastCursorPoint = IsMouseMessage(message) ? screenPt : lastCursorPoint;
    if (!IsWindow(hwnd) || !IsWindowEnabled(hwnd)) return;
    // A run of moves keeps only its latest position, so a slow handler never works
    // through stale points.
    if (message == WM_MOUSEMOVE && !messageQueue.empty()) {
        // Only the newest message is looked at: move, button down, move stays three messages, so
        // the button keeps its place between the positions.
        MSG& last = messageQueue.back();
        if (last.message == WM_MOUSEMOVE && last.hwnd == hwnd) {
            last.wParam = wParam;
            last.lParam = lParam;
            last.pt = screenPt;
            last.time = NowMs();
            return;
        }
    }
    messageQueue.push_back(MSG{hwnd, message, wParam, lParam, NowMs(), screenPt});
}

void RemoveQueuedMessages(HWND hwnd) {
    std::erase_if(messageQueue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

static void RemoveQueuedTimer(HWND hwnd, UINT id) {
    std::erase_if(messageQueue, [hwnd, id](const MSG& m) {
        return m.hwnd == hwnd && m.message == WM_TIMER && m.wParam == id;
    });
}

// Runs the handler at once, inside the caller. It does not count in dispatchDepth, so a send from
// outside any dispatch does not itself delete pending windows when it returns.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    MSG m{hwnd, message, wParam, lParam, NowMs(), lastCursorPoint};
    return hwnd->HandleMessage(m);
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    MaybePump();
    if (messageQueue.empty()) return FALSE;
    return Take(msg, hwnd, filterMin, filterMax, remove & PM_REMOVE) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    InitPlatform();
    PumpNativeEvents();
    // Qt sleeps in this loop until an event arrives. With a window filter WM_QUIT does not match,
    // so a quit request does not end the wait.
    while (!Take(msg, hwnd, filterMin, filterMax, true)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        lastPump = SteadyClock::now();
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

static int dispatchDepth = 0;

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg->hwnd || !IsWindow(msg->hwnd)) return 0;
    MSG m = *msg;
    POINT savedPoint = dispatchPoint;
    bool mouse = IsMouseMessage(m.message);
    if (mouse) {
        dispatchPoint = m.pt;
        ++dispatchPointDepth;
    }
    ++dispatchDepth;
    LRESULT result = m.hwnd->HandleMessage(m);
    --dispatchDepth;
    if (mouse) {
        --dispatchPointDepth;
        dispatchPoint = savedPoint;
    }
    // Only after the outermost dispatch: a window destroyed in a nested one may still have a
    // handler running further up.
    if (dispatchDepth == 0) DeletePendingWindows();
    return result;
}

void DispatchQueuedPaints(HWND top) {
    // A hidden child's paint keeps its place in the queue: it is not in the first frame.
    auto shown = [top](const MSG& m) {
        if (m.message != WM_PAINT || !IsWindow(m.hwnd)) return false;
        // Climbs from the painted window to `top`: each one on the way must be visible, and
        // running out of parents means it lies outside `top`. `top` itself is not tested.
        for (HWND w = m.hwnd; w != top; w = w->Parent())
            if (!w || !(w->Attr.Style & WS_VISIBLE)) return false;
        return true;
    };
    // The search starts afresh each time, since a handler may add or remove messages and so
    // invalidate iterators.
    for (;;) {
        auto it = std::find_if(messageQueue.begin(), messageQueue.end(), shown);
        if (it == messageQueue.end()) return;
        MSG m = *it;
        messageQueue.erase(it);
        NoteRemoved(m);
        DispatchMessage(&m);
    }
}

int DispatchDepth() {
    return dispatchDepth;
}

BOOL GetCursorPos(POINT* pt) {
    *pt = dispatchPointDepth > 0 ? dispatchPoint : lastCursorPoint;
    return TRUE;
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

void PostQuitMessage(int exitCode) {
    // Goes to the end of the queue, so messages already waiting come first. RunMessageLoop answers
    // the exit code from wParam.
    messageQueue.push_back(MSG{nullptr, WM_QUIT, WPARAM(exitCode), 0, NowMs(), lastCursorPoint});
}

BOOL TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg) {
    if (!table || !IsWindow(hwnd)) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    BYTE held = 0;
    if (msg->lParam & KEY_SHIFT_DOWN) held |= FSHIFT;
    if (msg->lParam & KEY_CONTROL_DOWN) held |= FCONTROL;
    if (msg->lParam & KEY_ALT_DOWN) held |= FALT;
    for (int i = 0; i < table->count; ++i) {
        const ACCEL& a = table->entries[i];
        // The modifiers must match exactly: with Ctrl and Shift held, an entry for Ctrl alone is
        // passed over.
        if (a.key != msg->wParam || (a.fVirt & (FSHIFT | FCONTROL | FALT)) != held) continue;
        if (HMENU menu = GetMenu(hwnd)) {
            int state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
            // A greyed or disabled item leaves the key to be dispatched as usual, and no later
            // entry is tried. A state of -1 does not hold the command back.
            if (state != -1 && (state & (MF_GRAYED | MF_DISABLED))) return FALSE;
        }
        SendMessage(hwnd, WM_COMMAND, a.cmd, MAKELPARAM(0, 1));
        return TRUE;
    }
    return FALSE;
}

int RunMessageLoop(HWND hwnd, HACCEL table) {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        if (hwnd && table && TranslateAccelerator(hwnd, table, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs) {
    if (!IsWindow(hwnd) || id == 0) return 0;
    if (!timerHost) timerHost = new TimerHost;
    TimerEntry* t = FindTimer(hwnd, id);
    // Setting an existing timer restarts it with the new interval; a WM_TIMER already queued
    // stays, and so does its waiting flag.
    if (t) {
        timerHost->killTimer(t->qtId);
    } else {
        timers.push_back(TimerEntry{hwnd, id, 0, false});
        t = &timers.back();
    }
    t->qtId = timerHost->startTimer(int(elapseMs > 0 ? elapseMs : 1), Qt::PreciseTimer);
    return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd != hwnd || it->id != id) continue;
        timerHost->killTimer(it->qtId);
        timers.erase(it);
        // A tick already queued goes too, so it does not reach the handler after the kill.
        RemoveQueuedTimer(hwnd, id);
        return TRUE;
    }
    return FALSE;
}

void KillWindowTimers(HWND hwnd) {
    // The ids are gathered first because KillTimer erases from the list being walked.
    std::vector<UINT> ids;
    for (const TimerEntry& t : timers)
        if (t.hwnd == hwnd) ids.push_back(t.id);
    for (UINT id : ids) KillTimer(hwnd, id);
}

DWORD GetTickCount() {
    return NowMs();
}

int QueuedMessageCount() {
    return int(messageQueue.size());
}
