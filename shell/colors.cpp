// The square colour dialog and its template (dialog units).
#include "shell/colors.h"

#include "display/display.h"
#include "shell/bytefield.h"
#include "platform/translate.h"

// The samples are owner-drawn and get their colour from WMDrawItem, the bars get theirs from
// WMControlColor. The code below finds a bar's edit box and colour by arithmetic on the ids, so
// the ids must keep their order.
static const DialogControl ColorsControls[] = {
    {ControlType::Static, -1, TR_NOOP(" \"White\" Square"), 7, 6, 78, 9},
    {ControlType::GroupBox, -1, nullptr, 7, 15, 79, 111},
    {ControlType::OwnerDraw, ID_WSAMPLE, nullptr, 35, 20, 20, 20},
    {ControlType::VScrollBar, ID_WRED, nullptr, 17, 44, 9, 62},
    {ControlType::VScrollBar, ID_WGREEN, nullptr, 41, 44, 9, 62},
    {ControlType::VScrollBar, ID_WBLUE, nullptr, 65, 45, 9, 61},
    {ControlType::Edit, ID_WREDEDIT, nullptr, 13, 110, 16, 12},
    {ControlType::Edit, ID_WGREENEDIT, nullptr, 37, 110, 16, 12},
    {ControlType::Edit, ID_WBLUEEDIT, nullptr, 61, 110, 16, 12},
    {ControlType::Static, -1, TR_NOOP(" \"Black\" Square"), 93, 6, 78, 9},
    {ControlType::GroupBox, -1, nullptr, 93, 15, 79, 111},
    {ControlType::OwnerDraw, ID_BSAMPLE, nullptr, 124, 20, 20, 20},
    {ControlType::VScrollBar, ID_BRED, nullptr, 106, 44, 9, 62},
    {ControlType::VScrollBar, ID_BGREEN, nullptr, 129, 44, 9, 62},
    {ControlType::VScrollBar, ID_BBLUE, nullptr, 153, 44, 9, 62},
    {ControlType::Edit, ID_BREDEDIT, nullptr, 102, 110, 16, 12},
    {ControlType::Edit, ID_BGREENEDIT, nullptr, 126, 110, 16, 12},
    {ControlType::Edit, ID_BBLUEEDIT, nullptr, 150, 110, 16, 12},
    {ControlType::DefaultButton, IDOK, TR_NOOP("OK"), 182, 31, 32, 20},
    {ControlType::Button, IDCANCEL, TR_NOOP("Cancel"), 182, 81, 32, 20},
    {ControlType::Line, -1, nullptr, 177, 1, 1, 131},
    {ControlType::Icon, -1, "chessicon", 190, 58, 0, 0},
};
const DialogTemplate ColorsDialogTemplate = {
    "COLORSDIALOG", TR_NOOP("Quendal V 1.2 Set Square Colours"), 10, 25, 219, 132, ColorsControls};

// The edit boxes in the order OK validates them.
static constexpr int EditIds[6] = {ID_WREDEDIT, ID_WGREENEDIT, ID_WBLUEEDIT,
                                   ID_BREDEDIT, ID_BGREENEDIT, ID_BBLUEEDIT};

// The range from ID_WRED to ID_BBLUE is 24854 to 24862; the second test cuts out the light edit
// boxes 24857 to 24859, which lie between the two groups of bars.
static bool IsBar(int id) {
    return id >= ID_WRED && id <= ID_BBLUE && (id < ID_WREDEDIT || id > ID_WBLUEEDIT);
}

static bool IsEdit(int id) {
    return (id >= ID_WREDEDIT && id <= ID_WBLUEEDIT) || (id >= ID_BREDEDIT && id <= ID_BBLUEEDIT);
}

static bool IsLightGroup(int id) {
    return id >= ID_WRED && id <= ID_WBLUEEDIT;
}

TColorsDialog::TColorsDialog(Window* parent, const char*) : Dialog(parent, ColorsDialogTemplate) {
    OnMessage(WM_CTLCOLOR, &TColorsDialog::WMControlColor);
    OnMessage(WM_VSCROLL, &TColorsDialog::WMVScroll);
    OnMessage(WM_COMMAND, &TColorsDialog::WMCommand);
    OnMessage(WM_DRAWITEM, &TColorsDialog::WMDrawItem);
    OnMessage(WM_COLORKILLFOCUS, &TColorsDialog::CLKillFocus);
}

TColorsDialog::~TColorsDialog() {
    for (HBRUSH& brush : hSBBrush) {
        // The brushes are made in SetupWindow, so they are still null if the dialog was never run.
        if (brush) DeleteObject(brush);
        brush = nullptr;
    }
}

void TColorsDialog::SetupWindow() {
    // The bars ask for their colour as they are made, so the brushes come first (once,
    // should the same dialog object be run again).
    if (!hSBBrush[0]) {
        hSBBrush[0] = CreateSolidBrush(RGB(255, 0, 0));
        hSBBrush[1] = CreateSolidBrush(RGB(0, 255, 0));
        hSBBrush[2] = CreateSolidBrush(RGB(0, 0, 255));
    }
    Dialog::SetupWindow();
    // The dialog works on these copies and Ok alone writes them back, which is why Cancel has
    // nothing to undo.
    for (int i = 0; i < 3; i++) {
        WSqColors[i] = WhiteSquareColors[i];
        BSqColors[i] = BlackSquareColors[i];
    }
    // Relies on red, green and blue having consecutive ids in each group: i = 1 reaches ID_WGREEN,
    // ID_WGREENEDIT and their dark counterparts.
    for (int i = 0; i < 3; i++) {
        SetDlgItemInt(this, ID_WREDEDIT + i, WSqColors[i], FALSE);
        SetDlgItemScrollRange(this, ID_WRED + i, 0, 255, FALSE);
        SetDlgItemScrollPos(this, ID_WRED + i, WSqColors[i], FALSE);
        SetDlgItemInt(this, ID_BREDEDIT + i, BSqColors[i], FALSE);
        SetDlgItemScrollRange(this, ID_BRED + i, 0, 255, FALSE);
        SetDlgItemScrollPos(this, ID_BRED + i, BSqColors[i], FALSE);
    }
    WhiteSq = GetDlgItem(this, WStatic);
    BlackSq = GetDlgItem(this, BStatic);
}

// A bar is first mapped to its edit box, so both lead to the same byte: ID_BGREEN, 24861, becomes
// 24864, and 24864 - 24863 = 1 picks BSqColors[1].
BYTE* TColorsDialog::Component(int id) {
    if (IsBar(id)) id += 3;
    if (id >= ID_WREDEDIT && id <= ID_WBLUEEDIT) return &WSqColors[id - ID_WREDEDIT];
    if (id >= ID_BREDEDIT && id <= ID_BBLUEEDIT) return &BSqColors[id - ID_BREDEDIT];
    return nullptr;
}

HWND TColorsDialog::SampleOf(int id) {
    return IsLightGroup(id) ? WhiteSq : BlackSq;
}

// The returned brush paints the bar's background. It stays owned by the dialog, so it has to
// outlive the bars and is deleted in the destructor.
LRESULT TColorsDialog::WMControlColor(MSG& msg) {
    int id = LOWORD(msg.lParam);
    if (HIWORD(msg.lParam) == CTLCOLOR_SCROLLBAR) {
        if (id == RWID || id == RBID) return reinterpret_cast<LRESULT>(hSBBrush[0]);
        if (id == GWID || id == GBID) return reinterpret_cast<LRESULT>(hSBBrush[1]);
        if (id == BWID || id == BBID) return reinterpret_cast<LRESULT>(hSBBrush[2]);
    }
    return DefWindowProc(msg);
}

void TColorsDialog::WMVScroll(MSG& msg) {
    int id = HIWORD(msg.lParam);
    BYTE* component = IsBar(id) ? Component(id) : nullptr;
    if (!component) return;
    // The result is within 0 to 255, so the cast to BYTE loses nothing: a page down from 250 stops
    // at 255 instead of wrapping to 10.
    int v = ScrolledByte(msg, *component);
    *component = BYTE(v);
    SetDlgItemScrollPos(this, id, v, TRUE);
    // Keeps the number in step with the bar, so that Ok, which reads the edit boxes, finds the
    // scrolled value there.
    SetDlgItemInt(this, id + 3, UINT(v), FALSE);
    InvalidateRect(SampleOf(id), nullptr, FALSE);
}

void TColorsDialog::WMCommand(MSG& msg) {
    // The check is posted, not run here, so the focus has settled by the time CLKillFocus asks
    // where it went.
    PostCheckWhenLeft(this, msg, IsEdit, WM_COLORKILLFOCUS);
    DefCommandProc(msg);
}

LRESULT TColorsDialog::WMDrawItem(MSG& msg) {
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.lParam);
    // A change of focus or selection alone does not alter a sample, so only requests to draw it
    // whole are served.
    if (!item || !(item->itemAction & ODA_DRAWENTIRE)) return FALSE;
    const BYTE* colors;
    if (int(item->CtlID) == WStatic)
        colors = WSqColors;
    else if (int(item->CtlID) == BStatic)
        colors = BSqColors;
    else
        return FALSE;
    HBRUSH brush = CreateSolidBrush(RGB(colors[0], colors[1], colors[2]));
    HBRUSH old = SelectObject(item->hDC, brush);
    const RECT& r = item->rcItem;
    Rectangle(item->hDC, r.left, r.top, r.right, r.bottom);
    // A brush must not be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(item->hDC, old);
    DeleteObject(brush);
    return TRUE;
}

void TColorsDialog::CLKillFocus(MSG& msg) {
    int id = int(msg.wParam);
    // Leaving for Cancel needs no check, since the values are about to be thrown away.
    if (CheckLeftField(this, id, reporting_, {IDCANCEL})) GetColorValue(id);
}

// Id must be that of an edit box, because its bar is taken to be Id - 3. On a refusal the
// component keeps its last valid value, and so do the bar and the sample.
BOOL TColorsDialog::GetColorValue(int Id) {
    BYTE* component = Component(Id);
    int value = 0;
    if (!component || !ReadByteField(this, Id, value, reporting_)) return FALSE;
    // An unchanged value skips the repaint, which is the usual case when Ok goes through the six
    // boxes.
    if (value != *component) {
        *component = BYTE(value);
        SetDlgItemScrollPos(this, Id - 3, value, TRUE);
        InvalidateRect(SampleOf(Id), nullptr, FALSE);
    }
    return TRUE;
}

void TColorsDialog::Ok(MSG&) {
    // A report is still on screen further up the call stack, and a second one must not open on top
    // of it.
    if (reporting_) return;
    // Done before the loop, which reads every box itself; a check left in the queue could report
    // the same bad value again.
    DropWaitingChecks(this, WM_COLORKILLFOCUS);
    for (int id : EditIds)
        if (!GetColorValue(id)) return;
    // Reached only when all six boxes are valid, so the global colours change together or not at
    // all.
    for (int i = 0; i < 3; i++) {
        WhiteSquareColors[i] = WSqColors[i];
        BlackSquareColors[i] = BSqColors[i];
    }
    CloseDialog(IDOK);
}
