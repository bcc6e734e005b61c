// The input dialog of the level commands: a caption, a prompt and one line of text
// preset with the current value, on the program's template 32514.
#pragma once

#include "platform/dialog.h"

// Template 32514: the prompt (4091), the edit box (4090), "&Ok" and "&Cancel".
extern const DialogTemplate InputDialogTemplate;
inline constexpr int ID_INPUTPROMPT = 4091;
inline constexpr int ID_INPUTEDIT = 4090;

class TInputDialog : public Dialog {
public:
    // `buffer` holds `bufferSize` characters, the terminating zero included; it presets
    // the edit box and, when the dialog ends with OK, receives the text typed (cut to
    // bufferSize - 1 characters). Cancel leaves it alone.
    TInputDialog(Window* parent, const char* title, const char* prompt, char* buffer,
                 int bufferSize);

    void SetupWindow() override;
    // OK: the edit box's text into the buffer.
    BOOL CanClose() override;

private:
    const char* prompt_;
    char* buffer_;
    int bufferSize_;
};
