// Messages, the message queue, accelerators and timers.
//
// Everything the program reacts to arrives as a message {window, number, wParam, lParam}
// in one queue that the program itself empties: the main loop (RunMessageLoop), a modal
// dialog's loop and the search's poll. Mouse, keyboard, menu and close events of our
// windows are turned into messages in the order they arrive; no program code ever runs
// inside a Qt event handler.
//
// Cost: an empty PeekMessage is a few nanoseconds. Only every 64th peek reads the clock,
// and at most about once a millisecond a peek lets Qt process its pending native events
// (which is when clicks, keys and timer ticks become messages).
#pragma once

#include "platform/types.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0; // milliseconds of the steady clock when it was queued
    POINT pt;       // mouse position in screen coordinates when it was queued
};

// Message numbers.
enum : UINT {
    WM_DESTROY = 0x0002,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014, // wParam: the HDC to erase on; answer 1 when erased
    WM_SETCURSOR = 0x0020,
    WM_DRAWITEM = 0x002B, // lParam: DRAWITEMSTRUCT* (dialog controls)
    WM_KEYDOWN = 0x0100,  // wParam: virtual key (VK_*); lParam: KEY_*_DOWN modifiers
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102, // wParam: the printable character typed (no Ctrl, no Alt), after its key-down
    WM_SYSKEYDOWN = 0x0104, // a key pressed with Alt held, or F10
    WM_SYSKEYUP = 0x0105,
    WM_COMMAND = 0x0111, // wParam: command or control id; HIWORD(lParam): notification code
    WM_TIMER = 0x0113,   // wParam: timer id
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115, // wParam: SB_* code; LOWORD(lParam): position; HIWORD: control id
    WM_CTLCOLOR = 0x0019,
    WM_MOUSEMOVE = 0x0200, // wParam: MK_* buttons; lParam: MAKELPARAM(x, y), client coords
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEFIRST = WM_MOUSEMOVE,
    WM_MOUSELAST = WM_MBUTTONUP,
    WM_KEYFIRST = WM_KEYDOWN,
    WM_KEYLAST = 0x0108,
    WM_NEXTDLGCTL = 0x0028,
    WM_USER = 0x0400, // the program's own messages are WM_USER + n
};

// Button and key state in the wParam of mouse messages.
enum : WPARAM { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08 };

// Scroll codes (wParam of WM_HSCROLL / WM_VSCROLL). For horizontal bars "up" is left.
enum : WORD {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

// Control notification codes (HIWORD(lParam) of WM_COMMAND).
enum : WORD {
    BN_CLICKED = 0,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
};

// The kind of control in a dialog's WM_CTLCOLOR (HIWORD(lParam)): only scroll bars ask.
enum : WORD { CTLCOLOR_SCROLLBAR = 5 };

// Virtual key codes (wParam of key messages). Letters and digits are their upper-case
// ASCII codes ('A'..'Z', '0'..'9').
enum : WORD {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12, // Alt
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
};

// Modifier keys held with a key message, in its lParam.
inline constexpr LPARAM KEY_SHIFT_DOWN = LPARAM(1) << 25;
inline constexpr LPARAM KEY_CONTROL_DOWN = LPARAM(1) << 26;
inline constexpr LPARAM KEY_ALT_DOWN = LPARAM(1) << 29;

// PeekMessage: take the message out of the queue, or leave it.
enum : UINT { PM_NOREMOVE = 0, PM_REMOVE = 1 };

// Puts a message at the end of the queue. A null window gives a message for no window
// (GetMessage and PeekMessage without a window filter still return it; dispatching it
// does nothing). Mouse messages get the point of their lParam as their screen point.
// Answers FALSE only for a window that does not exist (any more).
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Calls the window's handler for the message at once and answers its result (0 for a
// window that does not exist).
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Looks for the first queued message for `hwnd` (any window when null) whose number is
// in [filterMin, filterMax] (all numbers when both are 0). Answers TRUE and copies it to
// `msg` when there is one, taking it out of the queue with PM_REMOVE. Lets Qt process
// native events first, but not more often than about once a millisecond.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);

// Waits until a message passing the same filter arrives and takes it out of the queue.
// Answers FALSE when it is WM_QUIT (after PostQuitMessage), else TRUE.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);

// Hands the message to its window's handler and answers the result. While the handler
// runs, GetCursorPos answers the message's point.
LRESULT DispatchMessage(const MSG* msg);

// A step of every message loop (peek, translate, dispatch): key messages need no
// translation into characters here, so this does nothing and answers FALSE.
BOOL TranslateMessage(const MSG* msg);

// Queues WM_QUIT, which ends GetMessage loops with `exitCode` as its wParam.
void PostQuitMessage(int exitCode);

// Accelerator flags (ACCEL::fVirt).
enum : BYTE { FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

// One accelerator: a key (VK_*) with exactly the modifiers in `fVirt` gives command `cmd`.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// An accelerator table is data: a pointer to its entries and their number. Build one
// from a constant array with MakeAccelerators.
struct AcceleratorTable {
    const ACCEL* entries;
    int count;
};
template <int N> constexpr AcceleratorTable MakeAccelerators(const ACCEL (&entries)[N]) {
    return AcceleratorTable{entries, N};
}

// When `msg` is a key-down (WM_KEYDOWN or WM_SYSKEYDOWN) matching an entry of `table`,
// sends WM_COMMAND with the entry's command (HIWORD(lParam) 1) to `hwnd` at once and
// answers TRUE. A command whose item in the window's menu is grayed is not sent
// (answer FALSE), so keys follow the state of the menu.
BOOL TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg);

// The program's main loop: get, translate the accelerators of `table` for `hwnd`
// (when both are given), translate, dispatch; until WM_QUIT. Answers its exit code.
int RunMessageLoop(HWND hwnd, HACCEL table);

// Starts (or restarts) timer `id` of `hwnd`: every `elapseMs` milliseconds a WM_TIMER
// with wParam `id` is queued, but never while one of this timer's is still waiting.
// Answers `id` (0 for a window that does not exist or a zero id).
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs);

// Stops the timer and removes its waiting WM_TIMER, so no tick arrives after the stop.
// Answers FALSE when there was no such timer.
BOOL KillTimer(HWND hwnd, UINT id);

// Number of messages waiting in the queue (all windows). For tests and diagnostics.
int QueuedMessageCount();

// Milliseconds of the steady clock (it never jumps with the time of day), the clock
// that stamps MSG::time: for short pauses and measuring.
DWORD GetTickCount();
