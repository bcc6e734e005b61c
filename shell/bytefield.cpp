// The 0..255 fields of the colour and piece value dialogs.
#include "shell/bytefield.h"

#include "display/display.h"
#include "platform/translate.h"

#include <algorithm>

// The vertical codes stand for the horizontal ones too (SB_LINELEFT is SB_LINEUP, ...).
int ScrolledByte(const MSG& msg, int current) {
    int v = std::clamp(current, 0, 255);
    switch (LOWORD(msg.wParam)) {
        case SB_LINEUP: return std::max(v - 1, 0);
        case SB_LINEDOWN: return std::min(v + 1, 255);
        case SB_PAGEUP: return std::max(v - 16, 0);
        case SB_PAGEDOWN: return std::min(v + 16, 255);
        case SB_TOP: return 0;
        case SB_BOTTOM: return 255;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return std::clamp(int(LOWORD(msg.lParam)), 0, 255);
        default: return current;
    }
}

void PostCheckWhenLeft(Dialog* dialog, const MSG& msg, bool (*isField)(int), UINT check) {
    int id = LOWORD(msg.wParam);
    if (HIWORD(msg.lParam) == EN_KILLFOCUS && isField(id) &&
        SendDlgItemMessage(dialog, id, EM_GETMODIFY, 0, 0))
        PostMessage(dialog, check, WPARAM(id), 0);
}

bool CheckLeftField(Dialog* dialog, int id, BOOL reporting, std::initializer_list<int> quiet) {
    int focus = GetDlgItemFocus(dialog);
    if (reporting || focus == id || std::find(quiet.begin(), quiet.end(), focus) != quiet.end())
        return false;
    return GetActiveWindow() == dialog->HWindow();
}

BOOL ReadByteField(Dialog* dialog, int id, int& value, BOOL& reporting) {
    BOOL translated = FALSE;
    value = int16_t(GetDlgItemInt(dialog, id, &translated, TRUE));
    if (translated && value >= 0 && value <= 255) return TRUE;
    reporting = TRUE;
    Error(tr("Please enter a valid number between 0 and 255."));
    reporting = FALSE;
    // The error box hands the activation to the main window as it closes; the focus can
    // only come back once the dialog is the active window again.
    ShowWindow(dialog->HWindow(), SW_SHOW);
    SendMessage(dialog, WM_NEXTDLGCTL, WPARAM(id), TRUE);
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, 32767);
    return FALSE;
}

void DropWaitingChecks(Dialog* dialog, UINT check) {
    MSG waiting;
    while (PeekMessage(&waiting, dialog, check, check, PM_REMOVE)) {
    }
}
