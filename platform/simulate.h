// Driving our windows the way a user does, for tests (offscreen) and tools.
//
// Each call goes through the same Qt event path as real input: the window's Qt handler
// turns it into a message in our queue, where the test's loop (or the program's) finds
// it. Nothing here calls a program handler directly.
#pragma once

#include "platform/window.h"

#include <string>

// A mouse event at client point (x, y): WM_LBUTTONDOWN / UP, WM_RBUTTONDOWN / UP or
// WM_MOUSEMOVE; `keys` are the MK_* flags held. FALSE for a window that is not made.
BOOL SimulateMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys = 0);
// The same event left in Qt's own queue, as input from the window system waits there,
// until something lets Qt run (the program's loop, a dialog's, the search's poll).
BOOL PostSimulatedMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys = 0);

// The event the window system reports for a pointer at device pixel (x, y) of the
// client area (the screen's pixels, before any scaling): Qt's own mapping to our logical
// points, as for real input. Delivered at once. FALSE for a window that is not shown.
BOOL SimulateDeviceMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys = 0);

// A key press and release of virtual key `vk` with KEY_SHIFT_DOWN / KEY_CONTROL_DOWN /
// KEY_ALT_DOWN held, sent to the window's client area.
BOOL SimulateKey(HWND hwnd, WORD vk, LPARAM modifiers = 0);
// Types `text` (printable characters) on the keyboard into the window's client area, one
// key press and release per character, Shift held for capitals.
BOOL SimulateText(HWND hwnd, const char* text);

// The window manager's close request (its close button, Alt+F4 there).
BOOL SimulateCloseRequest(HWND hwnd);

// Chooses the item with command `id` in the window's menu bar, as a click on it does.
// FALSE when the bar has no such item or it is grayed (a user cannot choose it).
BOOL ChooseMenuItem(HWND hwnd, UINT id);

// What the menu bar shows for the item with command `id`.
struct MenuItemView {
    std::string Text; // as shown, '&' included; the part after a tab is shown right-aligned
    BOOL Enabled = FALSE;
    BOOL Checked = FALSE;
    BOOL HasShortcut = FALSE; // a Qt key binding of its own (we never make one)
};
BOOL GetMenuItemView(HWND hwnd, UINT id, MenuItemView* view);

// The rectangle of a bar item (popup or command) by its text, in the top-level window's
// coordinates (the menu bar runs along its top). FALSE when there is none.
BOOL GetMenuBarItemRect(HWND hwnd, const char* text, RECT* rect);

// The colour the window shows on screen at client point (x, y) (its top-left device
// pixel), read back by rendering the widget. 0xFFFFFFFF outside the client area.
COLORREF GetScreenPixel(HWND hwnd, int x, int y);

// Saves a picture of the whole top-level window (menu bar included) as a PNG.
BOOL SaveWindowImage(HWND hwnd, const char* path);

// Saves a picture of the popup of the menu bar's item `barText` ("&File") as it opens.
BOOL SavePopupImage(HWND hwnd, const char* barText, const char* path);

// Lets Qt deliver what is pending now (native events, timer ticks) without waiting.
void ProcessPendingEvents();

// The program's loop until nothing is left to do: lets Qt deliver what is pending, takes
// a message, translates `table`'s accelerators for `hwnd`, dispatches. Done when the
// queue is found empty three times running, as handling one message may queue more.
void DispatchUntilIdle(HWND hwnd, HACCEL table);
