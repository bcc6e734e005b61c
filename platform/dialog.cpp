// Dialogs: layout from templates in dialog units, the dialog keys, the modal loop.
#include "platform/dialog.h"
#include "platform/private/controlset.h"
#include "platform/private/native.h"
#include "platform/translate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

DialogHook dialogHook;

// Posted to a modal dialog as it appears, so the test hook runs inside its loop.
constexpr UINT kRunDialogHook = 0xBFF0;

int Scale(int units, int base, int divisor) {
    return int(std::lround(double(units) * base / divisor));
}

bool IsInput(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

bool IsInside(HWND hwnd, HWND dialog) {
    for (HWND w = hwnd; w; w = GetParent(w))
        if (w == dialog) return true;
    return false;
}

bool IsPushButton(ControlType type) {
    return type == ControlType::Button || type == ControlType::DefaultButton;
}

// Focus to a control as the dialog manager gives it: an edit box gets all its text
// selected, so typing replaces it.
void GiveFocus(const ControlRecord& c) {
    c.widget->setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(c.widget)) line->selectAll();
}

} // namespace

SIZE DialogBaseUnits() {
    QFontMetrics metrics(ScreenFont());
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return SIZE{(letters / 26 + 1) / 2, metrics.height()};
}

RECT DialogUnitsToPixels(int x, int y, int width, int height, SIZE base) {
    int left = Scale(x, base.cx, 4);
    int top = Scale(y, base.cy, 8);
    return RECT{left, top, left + Scale(width, base.cx, 4), top + Scale(height, base.cy, 8)};
}

Dialog::Dialog(Window* parent, const DialogTemplate& dialogTemplate)
    : Window(parent, nullptr), template_(dialogTemplate) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AutoCreate = FALSE;
    OnCommand(IDOK, &Dialog::Ok);
    OnCommand(IDCANCEL, &Dialog::Cancel);
}

Dialog::~Dialog() = default;

void Dialog::GetWindowClass(WindowClass& wc) {
    Window::GetWindowClass(wc);
    wc.Background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

// The window's place and size from the template: its position counts from the owner's
// client area (the screen for a dialog without owner).
void Dialog::PlaceFromTemplate() {
    SIZE base = DialogBaseUnits();
    RECT r = DialogUnitsToPixels(template_.X, template_.Y, template_.W, template_.H, base);
    POINT origin{r.left, r.top};
    if (Parent() && IsWindow(Parent())) ClientToScreen(Parent(), &origin);
    Attr.X = origin.x;
    Attr.Y = origin.y;
    Attr.W = r.right - r.left;
    Attr.H = r.bottom - r.top;
    if (Attr.Title.empty() && template_.Caption) Attr.Title = tr(template_.Caption);
}

void Dialog::SetupWindow() {
    SIZE base = DialogBaseUnits();
    for (const DialogControl& unit : template_.Controls) {
        DialogControl c = unit;
        RECT r = DialogUnitsToPixels(unit.X, unit.Y, unit.W, unit.H, base);
        c.X = r.left;
        c.Y = r.top;
        c.W = r.right - r.left;
        c.H = r.bottom - r.top;
        CreateControl(this, c);
    }
}

int Dialog::Execute() {
    if (IsCreated()) return -1;
    PlaceFromTemplate();
    modal_ = TRUE;
    ended_ = FALSE;
    result_ = IDCANCEL;
    if (!Create()) return -1;
    QWidget* frame = FrameWidgetOf(this);
    frame->setWindowFlags(frame->windowFlags() | Qt::Dialog);
    frame->setWindowModality(Qt::ApplicationModal);
    ShowWindow(this, SW_SHOW);
    MoveFocus(0, true);
    if (dialogHook) PostMessage(this, kRunDialogHook, 0, 0);

    int result = RunModalLoop();
    modal_ = FALSE;
    if (IsWindow(this)) Destroy();
    HWND owner = Parent();
    while (owner && (owner->Attr.Style & WS_CHILD)) owner = GetParent(owner);
    if (QWidget* ownerFrame = FrameWidgetOf(owner)) ownerFrame->activateWindow();
    return result;
}

int Dialog::RunModalLoop() {
    MSG msg;
    while (!ended_ && IsWindow(this)) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam)); // the program's own loop ends as well
            return IDCANCEL;
        }
        // The mouse and the keys reach only this dialog, also when they were queued
        // before it appeared.
        if (IsInput(msg.message) && !IsInside(msg.hwnd, this)) continue;
        DispatchMessage(&msg);
    }
    return result_;
}

BOOL Dialog::CreateModeless() {
    if (IsCreated()) return TRUE;
    PlaceFromTemplate();
    Attr.Style |= WS_VISIBLE;
    if (!Create()) return FALSE;
    MoveFocus(0, true);
    return TRUE;
}

void Dialog::EndDialog(int result) {
    if (!modal_) {
        if (IsWindow(this)) Destroy();
        return;
    }
    result_ = result;
    ended_ = TRUE;
}

void Dialog::CloseDialog(int result) {
    if (CanClose()) EndDialog(result);
}

void Dialog::Ok(MSG&) {
    CloseDialog(IDOK);
}
void Dialog::Cancel(MSG&) {
    EndDialog(IDCANCEL);
}

// Moves the focus among the controls that take it, in template order: `step` +1 / -1
// from the focused one, or to the first when `first`.
void Dialog::MoveFocus(int step, bool first) {
    std::vector<ControlRecord> stops;
    for (const ControlRecord& c : ControlsOf(this))
        if (TakesFocus(c)) stops.push_back(c);
    if (stops.empty()) return;
    int n = int(stops.size());
    int at = -1;
    int focused = GetDlgItemFocus(this);
    for (int i = 0; i < n && !first; ++i)
        if (stops[size_t(i)].id == focused) at = i;
    int next = at < 0 ? (step < 0 ? n - 1 : 0) : ((at + step) % n + n) % n;
    GiveFocus(stops[size_t(next)]);
}

// The button Return presses: the focused push button, else the default button.
int Dialog::DefaultCommand() {
    std::vector<ControlRecord> controls = ControlsOf(this);
    int focused = GetDlgItemFocus(this);
    for (const ControlRecord& c : controls)
        if (c.id == focused && IsPushButton(c.type)) return c.id;
    for (const ControlRecord& c : controls)
        if (c.type == ControlType::DefaultButton) return c.id;
    return IDOK;
}

LRESULT Dialog::DefWindowProc(MSG& msg) {
    auto command = [this](int id) {
        SendMessage(this, WM_COMMAND, WPARAM(id), MAKELPARAM(id, BN_CLICKED));
    };
    switch (msg.message) {
        case kRunDialogHook:
            if (dialogHook) dialogHook(this);
            return 0;
        case WM_KEYDOWN:
            switch (msg.wParam) {
                case VK_RETURN: command(DefaultCommand()); return 0;
                case VK_ESCAPE: command(IDCANCEL); return 0;
                case VK_TAB: MoveFocus(msg.lParam & KEY_SHIFT_DOWN ? -1 : 1, false); return 0;
                default: return 0;
            }
        case WM_NEXTDLGCTL:
            if (msg.lParam) {
                ControlRecord c;
                if (FindControl(this, int(msg.wParam), &c)) GiveFocus(c);
            } else
                MoveFocus(msg.wParam ? -1 : 1, false);
            return 0;
        case WM_CLOSE: command(IDCANCEL); return 0;
        default: return Window::DefWindowProc(msg);
    }
}

DialogHook SetDialogHook(DialogHook hook) {
    DialogHook old = std::move(dialogHook);
    dialogHook = std::move(hook);
    return old;
}

const DialogTemplate* GetDialogTemplate(HWND hwnd) {
    auto* dialog = IsWindow(hwnd) ? dynamic_cast<Dialog*>(hwnd) : nullptr;
    return dialog ? &dialog->Template() : nullptr;
}
