// The piece value dialog and its template (dialog units).
#include "shell/pvalue.h"

#include "engine/qdldefs.h"
#include "shell/bytefield.h"
#include "platform/translate.h"

// Lets the user edit five piece values, each shown as a number in an edit box and as the position
// of a scroll bar. Values is the working copy: SetupWindow loads it from PieceValue, the bars,
// checked edits and "&Default" change it, and Ok writes it back. A typed number reaches it only
// through GetColorValue, called from the posted check or from Ok. Indexes 0 to 4 are added to the
// first id or to queen, so all these must keep one order.
static const DialogControl PieceValueControls[] = {
    {ControlType::GroupBox, -1, nullptr, 3, 4, 132, 86},
    {ControlType::Edit, ID_QUEENEDIT, nullptr, 6, 7, 19, 12},
    {ControlType::Static, -1, TR_NOOP("Queen"), 28, 10, 28, 8},
    {ControlType::HScrollBar, ID_QUEENBAR, nullptr, 58, 9, 74, 9},
    {ControlType::Edit, ID_ROOKEDIT, nullptr, 6, 24, 19, 12},
    {ControlType::Static, -1, TR_NOOP("Rook"), 28, 27, 28, 8},
    {ControlType::HScrollBar, ID_ROOKBAR, nullptr, 58, 26, 74, 9},
    {ControlType::Edit, ID_BISHOPEDIT, nullptr, 6, 41, 19, 12},
    {ControlType::Static, -1, TR_NOOP("Bishop"), 28, 44, 28, 8},
    {ControlType::HScrollBar, ID_BISHOPBAR, nullptr, 58, 43, 74, 9},
    {ControlType::Edit, ID_KNIGHTEDIT, nullptr, 6, 58, 19, 12},
    {ControlType::Static, -1, TR_NOOP("Knight"), 28, 61, 28, 8},
    {ControlType::HScrollBar, ID_KNIGHTBAR, nullptr, 58, 60, 74, 9},
    {ControlType::Edit, ID_PAWNEDIT, nullptr, 6, 75, 19, 12},
    {ControlType::Static, -1, TR_NOOP("Pawn"), 28, 78, 28, 8},
    {ControlType::HScrollBar, ID_PAWNBAR, nullptr, 58, 77, 74, 9},
    {ControlType::Line, -1, nullptr, 138, -2, 1, 95},
    {ControlType::DefaultButton, IDOK, TR_NOOP("OK"), 142, 7, 32, 20},
    {ControlType::Button, ID_DEFAULT, TR_NOOP("&Default"), 142, 36, 32, 20},
    {ControlType::Button, IDCANCEL, TR_NOOP("Cancel"), 142, 65, 32, 20},
};
const DialogTemplate PieceValueDialogTemplate = {
    "PIECEVALUEDLG", TR_NOOP("Quendal Piece Values"), 7, 24, 178, 93, PieceValueControls};

// With the factor 16 that Ok applies, the queen's 150 becomes 2400 and the pawn's 25 becomes 400
// in PieceValue.
const int16_t DefaultValues[5] = {150, 75, 50, 50, 25};

static bool IsBar(int id) {
    return id >= ID_QUEENBAR && id <= ID_PAWNBAR;
}

static bool IsEdit(int id) {
    return id >= ID_QUEENEDIT && id <= ID_PAWNEDIT;
}

TPieceValueDialog::TPieceValueDialog(Window* parent, const char*)
    : Dialog(parent, PieceValueDialogTemplate) {
    OnMessage(WM_PVKILLFOCUS, &TPieceValueDialog::PVKillFocus);
    OnMessage(WM_HSCROLL, &TPieceValueDialog::WMHScroll);
    OnMessage(WM_COMMAND, &TPieceValueDialog::WMCommand);
    OnCommand(ID_DEFAULT, &TPieceValueDialog::IDDDefault);
}

void TPieceValueDialog::SetupWindow() {
    Dialog::SetupWindow();
    for (int i = 0; i < 5; i++) {
        // Whole-number division drops a remainder: 770 shows as 48, and OK then stores 768.
        Values[i] = int16_t(PieceValue[queen + i] / 16);
        // Signed: a value loaded from elsewhere shows as it is, never as a huge number.
        SetDlgItemInt(this, ID_QUEENEDIT + i, UINT(Values[i]), TRUE);
        SetDlgItemScrollRange(this, ID_QUEENBAR + i, 0, 255, FALSE);
        SetDlgItemScrollPos(this, ID_QUEENBAR + i, Values[i], FALSE);
    }
}

void TPieceValueDialog::WMHScroll(MSG& msg) {
    // The high word of lParam carries the id of the bar; scrolling from anything else is ignored
    // before the id is used as an index.
    int id = HIWORD(msg.lParam);
    if (!IsBar(id)) return;
    int16_t& value = Values[id - ID_QUEENBAR];
    int v = ScrolledByte(msg, value);
    value = int16_t(v);
    SetDlgItemScrollPos(this, id, v, TRUE);
    // Each edit id is its bar's id plus 5: bar 24870 goes with box 24875.
    SetDlgItemInt(this, id + 5, UINT(v), TRUE);
}

void TPieceValueDialog::WMCommand(MSG& msg) {
    PostCheckWhenLeft(this, msg, IsEdit, WM_PVKILLFOCUS);
    DefCommandProc(msg);
}

void TPieceValueDialog::PVKillFocus(MSG& msg) {
    int id = int(msg.wParam);
    if (CheckLeftField(this, id, reporting_, {IDCANCEL, ID_DEFAULT})) GetColorValue(id);
}

BOOL TPieceValueDialog::GetColorValue(int Id) {
    int value = 0;
    if (!IsEdit(Id) || !ReadByteField(this, Id, value, reporting_)) return FALSE;
    int16_t& stored = Values[Id - ID_QUEENEDIT];
    if (value != stored) {
        stored = int16_t(value);
        // The bar is moved only on a real change; the box already shows the number.
        SetDlgItemScrollPos(this, Id - 5, value, TRUE);
    }
    return TRUE;
}

// Changes the working copy and the controls only; PieceValue keeps its numbers until OK, so Cancel
// still undoes this.
void TPieceValueDialog::IDDDefault(MSG&) {
    for (int i = 0; i < 5; i++) {
        Values[i] = DefaultValues[i];
        SetDlgItemInt(this, ID_QUEENEDIT + i, UINT(Values[i]), TRUE);
        SetDlgItemScrollPos(this, ID_QUEENBAR + i, Values[i], TRUE);
    }
}

void TPieceValueDialog::Ok(MSG&) {
    if (reporting_) return;
    DropWaitingChecks(this, WM_PVKILLFOCUS);
    for (int id = ID_QUEENEDIT; id <= ID_PAWNEDIT; id++)
        if (!GetColorValue(id)) return;
    // Runs only after every box has passed, so one bad entry leaves all of PieceValue as it was
    // and the dialog open. The largest product, 255 x 16 = 4080, fits in int16_t.
    for (int i = 0; i < 5; i++) PieceValue[queen + i] = int16_t(Values[i] * 16);
    CloseDialog(IDOK);
}
