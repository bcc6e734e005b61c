// The error and end-of-game dialogs and their templates (dialog units).
#include "shell/msgdlg.h"

#include "platform/translate.h"
#include "shell/ids.h"

// The control that shows the message in both templates.
static constexpr int ID_MESSAGE = 4090;

// The controls with id -1 are never addressed from code; only the message has an id of its own,
// because its text is filled in at run time.
static const DialogControl ErrorControls[] = {
    {ControlType::GroupBox, -1, nullptr, 9, 6, 122, 96},
    {ControlType::Static, ID_MESSAGE, nullptr, 13, 10, 114, 19, SS_CENTER},
    {ControlType::Line, -1, nullptr, -2, 108, 141, 1},
    {ControlType::DefaultButton, IDOK, TR_NOOP("OK"), 54, 115, 32, 20},
};
const DialogTemplate ErrorDialogTemplate = {
    "24345", TR_NOOP("Quendal Error"), 18, 18, 140, 140, ErrorControls};

static const DialogControl EndControls[] = {
    {ControlType::GroupBox, -1, nullptr, 11, 9, 223, 144},
    {ControlType::Icon, -1, "ChessIcon", 33, 80, 0, 0},
    {ControlType::Static, ID_MESSAGE, nullptr, 70, 12, 106, 9, SS_CENTER},
    {ControlType::Static, -1, TR_NOOP("PLAY AGAIN"), 86, 158, 70, 8, SS_CENTER},
    {ControlType::Line, -1, nullptr, -2, 172, 246, 1},
    {ControlType::DefaultButton, IDYES, TR_NOOP("&Yes"), 80, 176, 32, 20},
    {ControlType::Button, IDNO, TR_NOOP("&No"), 125, 176, 32, 20},
};
const DialogTemplate EndDialogTemplate = {"24349", TR_NOOP("Quendal"), 18, 13, 246,
                                          202,     EndControls};

// The resource id is ignored, since the template is fixed. Only the pointers are stored, so both
// strings must stay valid until SetupWindow has used them.
TMessageDialog::TMessageDialog(Window* parent, int, const char* message, const char* title)
    : Dialog(parent, ErrorDialogTemplate), NewMessage(message), NewTitle(title) {}

void TMessageDialog::SetupWindow() {
    Dialog::SetupWindow();
    SetDlgItemText(HWindow(), ID_MESSAGE, NewMessage);
    // Replaces the template's own caption, "Quendal Error", with the caller's.
    SetWindowText(HWindow(), NewTitle);
}

// As in the error box, the id is ignored and the message is not copied: it must outlive the call
// to SetupWindow.
TEndDialog::TEndDialog(Window* parent, int, const char* message)
    : Dialog(parent, EndDialogTemplate), EndMessage(message) {
    OnCommand(IDYES, &TEndDialog::Yes);
    OnCommand(IDNO, &TEndDialog::No);
}

void TEndDialog::SetupWindow() {
    Dialog::SetupWindow();
    SetDlgItemText(HWindow(), ID_MESSAGE, EndMessage);
}

void TEndDialog::Yes(MSG&) {
    CloseDialog(IDYES);
}

void TEndDialog::No(MSG&) {
    // The result is IDCANCEL although the button is IDNO, so a caller must test for IDYES and
    // never wait for IDNO.
    EndDialog(IDCANCEL);
}
