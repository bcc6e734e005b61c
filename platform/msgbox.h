// Message boxes: a text, a caption, a symbol and OK or Yes and No, run modally like a
// dialog (timers go on, other windows get no input).
#pragma once

#include "platform/controls.h"

#include <functional>

// Buttons and symbols (MessageBox's `type`, one of each or-ed together).
enum : UINT {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNO = 0x0004,
    MB_ICONSTOP = 0x0010, // also MB_ICONHAND
    MB_ICONHAND = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
};

// Shows the box, owned by `owner` (null: none; it is then placed on the screen by
// itself), and waits for an answer: IDOK, IDCANCEL, IDYES or IDNO. Closing the box
// from its title bar answers IDCANCEL for OK / OK-Cancel and IDNO for Yes-No. The
// text and caption are shown as given (translate them before).
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Test hook: when set, MessageBox shows nothing and answers what the hook answers.
using MessageBoxHook =
    std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;
// Answers the hook it replaces; an empty one restores the real boxes.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
