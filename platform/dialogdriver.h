// Acting on controls as the user does, for tests: each call goes through the real
// control, so the notifications it queues are the ones a person would cause.
#pragma once

#include "platform/controls.h"

// Presses and releases a push button or an owner-drawn button.
void ClickDlgItem(HWND parent, int id);

// Gives the focus to a control as a click or Tab would (an edit box loses none of its
// text), then replaces an edit box's text as if typed: the modified flag is set.
void TypeDlgItemText(HWND parent, int id, const char* text);

// Works a scroll bar: SB_LINEUP..SB_BOTTOM as the arrows, the trough and Home / End
// do; SB_THUMBTRACK drags the thumb to `position` and holds it; SB_THUMBPOSITION drags
// it there and lets go.
void ScrollDlgItem(HWND parent, int id, int code, int position);

// Clicks entry `index` of a list box; a double click also sends LBN_DBLCLK.
void ClickListItem(HWND parent, int id, int index);
void DoubleClickListItem(HWND parent, int id, int index);

// Lets the window system deliver what it has and dispatches every queued message,
// until both are empty (timers may queue more later).
void ProcessPendingMessages();
