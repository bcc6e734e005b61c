// The program's two small dialogs: the error message (template 24345) and the end of a
// game with its question "PLAY AGAIN" (template 24349).
#pragma once

#include "platform/dialog.h"

// The templates in dialog units (constant): the error box 24345, the end box 24349.
extern const DialogTemplate ErrorDialogTemplate;
extern const DialogTemplate EndDialogTemplate;

// A message in a modal box with OK; the caption is the caller's.
class TMessageDialog : public Dialog {
public:
    TMessageDialog(Window* parent, int resourceId, const char* message, const char* title);
    void SetupWindow() override;

    const char* NewMessage;
    const char* NewTitle;
};

// The reason the game ended and the question whether to play again: Yes answers IDYES
// (6), No and every other way of closing answer IDCANCEL.
class TEndDialog : public Dialog {
public:
    TEndDialog(Window* parent, int resourceId, const char* message);
    void SetupWindow() override;
    void Yes(MSG& msg);
    void No(MSG& msg);

    const char* EndMessage;
};
