/*
 * Lets the user edit one line of text in the caller's own buffer, which fills the edit box at
 * setup and is overwritten from it on OK. The object keeps only pointers to the prompt and the
 * buffer, so both must stay valid until the dialog has ended.
 */
#include "shell/inputdlg.h"

#include "platform/translate.h"

static const DialogControl InputControls[] = {
    {ControlType::Icon, -1, "ChessIcon", 8, 8, 20, 20},
    {ControlType::Static, ID_INPUTPROMPT, nullptr, 36, 8, 124, 10},
    {ControlType::Edit, ID_INPUTEDIT, nullptr, 36, 20, 124, 12, ES_AUTOHSCROLL},
    {ControlType::DefaultButton, IDOK, TR_NOOP("&Ok"), 58, 40, 40, 16},
    {ControlType::Button, IDCANCEL, TR_NOOP("&Cancel"), 110, 40, 40, 16},
};
const DialogTemplate InputDialogTemplate = {"32514", nullptr, 40, 40, 170, 64, InputControls};

TInputDialog::TInputDialog(Window* parent, const char* title, const char* prompt, char* buffer,
                           int bufferSize)
    : Dialog(parent, InputDialogTemplate), prompt_(prompt), buffer_(buffer),
      bufferSize_(bufferSize) {
    Attr.Title = title ? title : "";
}

void TInputDialog::SetupWindow() {
    Dialog::SetupWindow();
    SetDlgItemText(this, ID_INPUTPROMPT, prompt_ ? prompt_ : "");
    SetDlgItemText(this, ID_INPUTEDIT, buffer_ ? buffer_ : "");
    // 0 to -1 selects the whole text, so the first key typed replaces the preset value.
    SelectDlgItemText(this, ID_INPUTEDIT, 0, -1);
}

BOOL TInputDialog::CanClose() {
    if (buffer_ && bufferSize_ > 0) GetDlgItemText(this, ID_INPUTEDIT, buffer_, bufferSize_);
    return TRUE;
}
