// What the square colour and piece value dialogs share: edit boxes that hold a number
// from 0 to 255, each with a scroll bar of that range, checked when a changed box is left
// (through a message the dialog posts to itself) and all again by OK.
#pragma once

#include "platform/dialog.h"

#include <initializer_list>

// The value a 0..255 bar moves to for the scroll message `msg` (code in wParam, thumb
// position in lParam's low word), starting from `current`: one for the arrows, 16 for the
// trough, the ends, the thumb. A code it does not know leaves `current` as it is.
int ScrolledByte(const MSG& msg, int current);

// For WM_COMMAND: posts `check` (wParam: the box's id) when an edit box that `isField`
// accepts has lost the focus with its text changed.
void PostCheckWhenLeft(Dialog* dialog, const MSG& msg, bool (*isField)(int), UINT check);

// Whether box `id`, left a moment ago, is to be checked now: not while a report is shown,
// not when the focus is back in it or on one of `quiet` (buttons that make the check
// needless), and not when the user has only switched to another window.
bool CheckLeftField(Dialog* dialog, int id, BOOL reporting, std::initializer_list<int> quiet);

// Reads box `id` into `value` and answers TRUE for 0 to 255. Anything else is reported
// (`reporting` is TRUE meanwhile), the box gets the focus back with its text selected,
// and the answer is FALSE.
BOOL ReadByteField(Dialog* dialog, int id, int& value, BOOL& reporting);

// Takes the waiting `check` messages out of the queue: OK checks every box itself.
void DropWaitingChecks(Dialog* dialog, UINT check);
