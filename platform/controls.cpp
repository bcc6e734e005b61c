// Controls on Qt widgets. Their signals and event filters only queue notifications for
// the control's window; the program's handlers run when its loop dispatches them.
#include "platform/controls.h"
#include "platform/private/controlset.h"
#include "platform/private/native.h"
#include "platform/translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// CreateControl stamps both properties on the widget it makes, and ControlsOf reads them back. A
// child widget without the id property does not count as a control.
const char* const kIdProperty = "quendalControlId";
const char* const kTypeProperty = "quendalControlType";

// The message is posted, so the handler runs after the Qt signal has returned and may change or
// close the window. The id travels in wParam and again in the low word of lParam, with the code in
// its high word.
void Notify(HWND parent, int id, WORD code) {
    PostMessage(parent, WM_COMMAND, WPARAM(id), MAKELPARAM(id, code));
}

// For captions made from a template: they pass through the translation table. SetDlgItemText does
// not come through here, so its callers hand over text that is already in the right language.
QString Text(const char* text) {
    return text ? QString::fromUtf8(tr(text)) : QString();
}

// The program's own CR LF line ends become Qt's.
QString PlainText(const char* text) {
    // GetDlgItemText does the reverse for a box of several lines, so text set and read back keeps
    // its CR LF ends.
    return QString::fromUtf8(text ? text : "").replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Focus changes of an edit box become EN_SETFOCUS / EN_KILLFOCUS.
class EditFocusFilter : public QObject {
public:
    // The owner is the edit box itself, which deletes the filter along with it.
    EditFocusFilter(HWND parent, int id, QObject* owner)
        : QObject(owner), parent_(parent), id_(id) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) Notify(parent_, id_, EN_SETFOCUS);
        if (event->type() == QEvent::FocusOut) Notify(parent_, id_, EN_KILLFOCUS);
        // The edit box still has to handle the focus change itself, so the event is passed on.
        return false;
    }

private:
    HWND parent_;
    int id_;
};

// A wheel turn on a scroll bar is a line up or down per notch, as the arrows give.
class WheelFilter : public QObject {
public:
    WheelFilter(HWND parent, int id, UINT message, QObject* owner)
        : QObject(owner), parent_(parent), id_(id), message_(message) {}

protected:
    // Qt counts 120 units a notch: a delta of 240 posts two messages, and a touchpad's small delta
    // of 30 still posts one, because the quotient 0 is raised to 1.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        WORD code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
        for (int notches = std::max(1, std::abs(delta) / 120); notches > 0; --notches)
            PostMessage(parent_, message_, code, MAKELPARAM(0, id_));
        // Swallowing the event keeps Qt from moving the bar as well; the program answers the
        // posted message with a new position.
        return true;
    }

private:
    HWND parent_;
    int id_;
    UINT message_;
};

// Scroll bars report what the user asked for and leave the position to the program,
// except that the thumb follows the mouse while it is dragged.
QScrollBar* MakeScrollBar(HWND parent, const DialogControl& c, QWidget* client) {
    bool horizontal = c.Type == ControlType::HScrollBar;
    auto* bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, client);
    UINT message = horizontal ? WM_HSCROLL : WM_VSCROLL;
    bar->setRange(0, 100);
    bar->setPageStep(1); // a small square thumb
    // Without tracking, value() stays at the last settled position during a drag while
    // sliderPosition() follows the mouse. The handlers below depend on that difference.
    bar->setTracking(false);
    int id = c.Id;
    // Qt emits this after moving the slider position but before taking it over as the value.
    // Putting the position back at this moment therefore cancels Qt's own step.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [=](int action) {
        WORD code;
        switch (action) {
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            default:
                // The thumb let go: it goes back until the program moves the bar.
                if (!bar->isSliderDown()) bar->setSliderPosition(bar->value());
                return;
        }
        // With the bar at 40, a click on the lower arrow has put the slider at 41; it returns to
        // 40 and SB_LINEDOWN is posted with 40. The bar moves once the program calls
        // SetDlgItemScrollPos.
        bar->setSliderPosition(bar->value());
        PostMessage(parent, message, code, MAKELPARAM(bar->value(), id));
    });
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [=](int position) {
        PostMessage(parent, message, SB_THUMBTRACK, MAKELPARAM(position, id));
    });
    // The position is read here because Qt triggers a slider move right after this signal, and the
    // default branch above then sends the thumb back to the old value.
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [=] {
        PostMessage(parent, message, SB_THUMBPOSITION, MAKELPARAM(bar->sliderPosition(), id));
    });
    bar->installEventFilter(new WheelFilter(parent, id, message, bar));

    // The window may colour the bar's trough (WM_CTLCOLOR); the answer is a brush. The
    // thumb and the arrows keep the plain colours.
    LRESULT answer = SendMessage(parent, WM_CTLCOLOR, 0, MAKELPARAM(id, CTLCOLOR_SCROLLBAR));
    if (answer) {
        QColor color(ToQRgb(reinterpret_cast<HBRUSH>(answer)->color));
        bar->setStyleSheet(QStringLiteral("QScrollBar { background: %1; }").arg(color.name()));
    }
    return bar;
}

// The signal handlers capture the control description by value, so they do not depend on the
// caller's template staying alive.
QWidget* MakeEdit(HWND parent, const DialogControl& c, QWidget* client) {
    QWidget* edit;
    if (c.Style & ES_MULTILINE) {
        auto* text = new QPlainTextEdit(client);
        // Filled before the signal is connected, so the initial text posts no EN_CHANGE.
        text->setPlainText(PlainText(c.Text));
        text->setReadOnly(c.Style & ES_READONLY);
        // This signal also fires when the program sets the text, which is why SetDlgItemText
        // silences the box first.
        QObject::connect(text, &QPlainTextEdit::textChanged, text,
                         [=] { Notify(parent, c.Id, EN_CHANGE); });
        edit = text;
    } else {
        auto* line = new QLineEdit(QString::fromUtf8(c.Text ? c.Text : ""), client);
        line->setReadOnly(c.Style & ES_READONLY);
        // Unlike textChanged, textEdited stays quiet when the program calls setText, so a
        // single-line box needs no silencing.
        QObject::connect(line, &QLineEdit::textEdited, line,
                         [=] { Notify(parent, c.Id, EN_CHANGE); });
        edit = line;
    }
    edit->installEventFilter(new EditFocusFilter(parent, c.Id, edit));
    return edit;
}

// The four names beginning with "#" give the style's message box icons; other names are looked up
// in the compiled-in icons. If nothing matches, the pixmap is empty and the label stays blank.
QPixmap IconPixmap(const char* name) {
    QStyle* style = QApplication::style();
    if (name && std::strcmp(name, "#stop") == 0)
        return style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32);
    if (name && std::strcmp(name, "#exclamation") == 0)
        return style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    if (name && std::strcmp(name, "#question") == 0)
        return style->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32);
    if (name && std::strcmp(name, "#information") == 0)
        return style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
    // Resource names are not case-sensitive ("chessicon" is "ChessIcon").
    QString wanted = QString::fromUtf8(name ? name : "") + QStringLiteral(".png");
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return QPixmap(QStringLiteral(":/icons/") + file)
                .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap();
}

// An owner-drawn button: a window of its own that its parent draws (WM_DRAWITEM).
class OwnerDrawButton : public Window {
public:
    // Of the template's style bits WS_DISABLED alone is taken over. MakeWidget calls Create itself
    // and keeps no pointer to the object, hence the last two flags.
    OwnerDrawButton(Window* parent, const DialogControl& c) : Window(parent, nullptr) {
        Attr.Style = WS_CHILD | WS_VISIBLE | (c.Style & WS_DISABLED);
        Attr.X = c.X;
        Attr.Y = c.Y;
        Attr.W = c.W;
        Attr.H = c.H;
        Attr.Id = c.Id;
        AutoCreate = FALSE;
        DeleteOnDestroy = TRUE;
        OnMessage(WM_LBUTTONDOWN, &OwnerDrawButton::ButtonDown);
        OnMessage(WM_LBUTTONUP, &OwnerDrawButton::ButtonUp);
    }
    void GetWindowClass(WindowClass& wc) override {
        Window::GetWindowClass(wc);
        wc.Background = nullptr; // the parent draws all of it
    }
    void Paint(HDC hdc, PAINTSTRUCT&) override {
        DRAWITEMSTRUCT item;
        item.CtlID = UINT(Attr.Id);
        item.hwndItem = this;
        item.hDC = hdc;
        GetClientRect(this, &item.rcItem);
        // The parent must have finished drawing before this returns: the item lives on this stack
        // frame and the device context belongs to the current paint.
        SendMessage(Parent(), WM_DRAWITEM, WPARAM(Attr.Id), reinterpret_cast<LPARAM>(&item));
    }

private:
    void ButtonDown(MSG&) {
        pressed_ = true;
        // With the mouse captured, the release arrives here even when the pointer has left the
        // button, so pressed_ cannot stay set by accident.
        SetCapture(this);
    }
    void ButtonUp(MSG& msg) {
        // A release whose press began elsewhere is not a click.
        if (!pressed_) return;
        pressed_ = false;
        ReleaseCapture();
        RECT all;
        GetClientRect(this, &all);
        // Letting go outside the button cancels the click, as with ordinary push buttons.
        if (PtInRect(&all, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)}))
            Notify(Parent(), Attr.Id, BN_CLICKED);
    }
    // True from a press on this button until the release that ends it.
    bool pressed_ = false;
};

// Makes the bare widget and connects its signals; CreateControl adds id, font, position and
// visibility. A type without a case gives null, which CreateControl turns into FALSE.
QWidget* MakeWidget(HWND parent, const DialogControl& c, QWidget* client) {
    switch (c.Type) {
        case ControlType::Static: {
            auto* label = new QLabel(Text(c.Text), client);
            label->setWordWrap(true);
            Qt::Alignment h = (c.Style & SS_CENTER)  ? Qt::AlignHCenter
                              : (c.Style & SS_RIGHT) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
            label->setAlignment(h | Qt::AlignTop);
            // Angle brackets in a text are shown as typed instead of being taken for rich text.
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlType::Edit: return MakeEdit(parent, c, client);
        case ControlType::Button:
        case ControlType::DefaultButton: {
            auto* button = new QPushButton(Text(c.Text), client);
            button->setDefault(c.Type == ControlType::DefaultButton);
            button->setAutoDefault(false); // Return is the dialog's (dialog.cpp)
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [=] { Notify(parent, c.Id, BN_CLICKED); });
            return button;
        }
        case ControlType::HScrollBar:
        case ControlType::VScrollBar: return MakeScrollBar(parent, c, client);
        case ControlType::ListBox: {
            auto* list = new QListWidget(client);
            // The signal also reports row changes made by the program, so the ListBox functions
            // below that change the list block it with QuietWhile.
            QObject::connect(list, &QListWidget::currentRowChanged, list,
                             [=] { Notify(parent, c.Id, LBN_SELCHANGE); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                             [=] { Notify(parent, c.Id, LBN_DBLCLK); });
            return list;
        }
        case ControlType::GroupBox: {
            // Without a caption the box is a plain sunken frame. SetDlgItemText has no effect on
            // such a frame, and GetDlgItemText reads it as empty.
            if (c.Text && *c.Text) return new QGroupBox(Text(c.Text), client);
            auto* frame = new QFrame(client);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return frame;
        }
        case ControlType::Line: {
            auto* line = new QFrame(client);
            // The longer side decides the direction: 200 by 2 is a horizontal line, 2 by 100 a
            // vertical one, and equal sides count as horizontal.
            line->setFrameStyle((c.W >= c.H ? QFrame::HLine : QFrame::VLine) | QFrame::Sunken);
            return line;
        }
        case ControlType::Icon: {
            auto* icon = new QLabel(client);
            icon->setPixmap(IconPixmap(c.Text));
            return icon;
        }
        case ControlType::OwnerDraw: {
            auto* button = new OwnerDrawButton(parent, c);
            button->Create();
            // The client widget stands for the button in the control records; GetDlgItem finds the
            // way back from it with WindowFromWidget.
            return ClientWidgetOf(button);
        }
    }
    return nullptr;
}

// Null both for an id that is not there and for a control of another kind, so callers need a
// single test and a call on the wrong kind of control does nothing.
template <class W> W* ControlAs(HWND parent, int id) {
    ControlRecord c;
    return FindControl(parent, id, &c) ? qobject_cast<W*>(c.widget) : nullptr;
}

// The size includes the terminating zero: ten bytes of text into a buffer of 8 copy seven and the
// zero, and the answer is 7. Lengths are UTF-8 bytes, not characters.
int CopyOut(const QString& text, char* out, int size) {
    if (!out || size <= 0) return 0;
    QByteArray bytes = text.toUtf8();
    int n = std::min(int(bytes.size()), size - 1);
    std::memcpy(out, bytes.constData(), size_t(n));
    out[n] = '\0';
    return n;
}

// Keeps Qt's change signals (which stand for the user's actions) quiet while the
// program itself changes a control.
struct QuietWhile {
    // The earlier blocking state is remembered and put back, so nested uses do not switch the
    // signals on too soon. The object must outlive this guard.
    explicit QuietWhile(QObject* o) : object(o), was(o->blockSignals(true)) {}
    ~QuietWhile() { object->blockSignals(was); }
    QObject* object;
    bool was;
};

} // namespace

// The list is gathered anew from the live widgets at each call. Its records hold bare widget
// pointers, so they must not be kept beyond the life of the controls.
std::vector<ControlRecord> ControlsOf(HWND parent) {
    std::vector<ControlRecord> controls;
    QWidget* client = ClientWidgetOf(parent);
    if (!client) return controls;
    // Direct children alone are looked at, which leaves out the inner parts of a control, such as
    // the scroll bars of a text box.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVariant id = w->property(kIdProperty);
        if (id.isValid())
            controls.push_back({id.toInt(), ControlType(w->property(kTypeProperty).toInt()), w});
    }
    return controls;
}

// When several controls share an id, the first one found wins. If none is found, out is left
// unchanged.
bool FindControl(HWND parent, int id, ControlRecord* out) {
    if (id == -1) return false; // labels nobody addresses
    for (const ControlRecord& c : ControlsOf(parent)) {
        if (c.id != id) continue;
        *out = c;
        return true;
    }
    return false;
}

// Scroll bars, labels and owner-drawn buttons do not count here, nor does a box, button or list
// that is disabled or hidden.
bool TakesFocus(const ControlRecord& c) {
    switch (c.type) {
        case ControlType::Edit:
        case ControlType::Button:
        case ControlType::DefaultButton:
        case ControlType::ListBox: return c.widget->isEnabled() && c.widget->isVisibleTo(nullptr);
        default: return false;
    }
}

// A label's mnemonic ("&Files:") moves the focus to the control made after it (templates
// list a label just before the box it names); until it has that control, the label
// waits here.
static QPointer<QLabel> labelAwaitingBuddy;

// Other kinds, such as an icon or a line, are passed over: the label goes on waiting for a later
// control.
static bool CanBeBuddy(ControlType type) {
    switch (type) {
        case ControlType::Edit:
        case ControlType::Button:
        case ControlType::DefaultButton:
        case ControlType::HScrollBar:
        case ControlType::VScrollBar:
        case ControlType::ListBox: return true;
        default: return false;
    }
}

// Depends on controls being created in template order. The cast holds because MakeWidget makes a
// QLabel for a Static; a label without "&" leaves an earlier one waiting.
static void PairWithLabel(const DialogControl& c, QWidget* w, QWidget* client) {
    if (c.Type == ControlType::Static) {
        if (c.Text && std::strchr(c.Text, '&')) labelAwaitingBuddy = static_cast<QLabel*>(w);
        return;
    }
    if (!CanBeBuddy(c.Type) || !labelAwaitingBuddy) return;
    // A label left over from another window is dropped instead of being tied to this control. One
    // that has been deleted already reads as null through the QPointer.
    if (labelAwaitingBuddy->parentWidget() == client) labelAwaitingBuddy->setBuddy(w);
    labelAwaitingBuddy = nullptr;
}

// A list box shows whole rows, as the old list boxes did unless they asked not to: its
// height shrinks to the rows that fit, once the first row tells their height.
static void FitWholeRows(QListWidget* list) {
    // Without a row the hint is negative, and the test below then leaves the height alone. It does
    // the same for a box with no room for more than one row.
    const int row = list->sizeHintForRow(0);
    const int frame = 2 * list->frameWidth();
    if (row <= 0 || list->height() <= frame + row) return;
    // The integer division drops the partial row: with height 100, frame 2 and rows of 15, 98 / 15
    // gives 6, so the new height is 2 + 90 = 92. Fitting again at 92 changes nothing.
    list->resize(list->width(), frame + (list->height() - frame) / row * row);
}

// A text box of several lines shows whole lines: its height shrinks to the lines that fit
// between its frame and margins.
static void FitWholeLines(QPlainTextEdit* text) {
    const int line = text->fontMetrics().lineSpacing();
    const int edges =
        2 * text->frameWidth() + 2 * int(std::ceil(text->document()->documentMargin()));
    if (line <= 0 || text->height() <= edges + line) return;
    // With lines of 15 and edges of 10 in all, a height of 105 holds 95 / 15 = 6 whole lines and
    // becomes 100.
    text->resize(text->width(), edges + (text->height() - edges) / line * line);
}

// FALSE when the parent has no client widget or no widget could be made for the type.
BOOL CreateControl(HWND parent, const DialogControl& c) {
    QWidget* client = ClientWidgetOf(parent);
    if (!client) return FALSE;
    QWidget* w = MakeWidget(parent, c, client);
    if (!w) return FALSE;
    PairWithLabel(c, w, client);
    w->setProperty(kIdProperty, c.Id);
    w->setProperty(kTypeProperty, int(c.Type));
    // An owner-drawn button has already taken its place, size and disabled state from the template
    // in its constructor, and paints through its parent.
    if (c.Type != ControlType::OwnerDraw) {
        w->setFont(ScreenFont());
        // An icon ignores the template's size, since IconPixmap delivers its images for a square
        // of 32 pixels.
        if (c.Type == ControlType::Icon)
            w->setGeometry(c.X, c.Y, 32, 32);
        else
            w->setGeometry(c.X, c.Y, c.W, c.H);
        // Must come after the font and the geometry, because the fit is computed from the line
        // height and the box's height.
        if (auto* text = qobject_cast<QPlainTextEdit*>(w)) FitWholeLines(text);
        if (c.Style & WS_DISABLED) w->setEnabled(false);
        // Qt keeps a child hidden when it is added to a window already on screen, so it is shown
        // explicitly.
        w->show();
    }
    return TRUE;
}

BOOL GetDlgItemRect(HWND parent, int id, RECT* rect) {
    ControlRecord c;
    if (!FindControl(parent, id, &c)) return FALSE;
    // The rectangle is relative to the parent's client area, and its right and bottom lie just
    // outside the control: x 10 with width 50 gives right 60, where QRect::right() would say 59.
    QRect g = c.widget->geometry();
    *rect = RECT{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    return TRUE;
}

// Owner-drawn buttons alone are windows of this layer. For other controls the answer is null even
// though they exist; those are reached by parent and id.
HWND GetDlgItem(HWND parent, int id) {
    ControlRecord c;
    if (!FindControl(parent, id, &c) || c.type != ControlType::OwnerDraw) return nullptr;
    return WindowFromWidget(c.widget);
}

void SetDlgItemText(HWND parent, int id, const char* text) {
    ControlRecord c;
    if (!FindControl(parent, id, &c)) return;
    // The text is used as it stands, without translation. A control that is none of the kinds
    // below ignores the call.
    QString t = QString::fromUtf8(text ? text : "");
    if (auto* line = qobject_cast<QLineEdit*>(c.widget))
        line->setText(t); // clears modified
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(c.widget)) {
        QuietWhile quiet(plain);
        plain->setPlainText(PlainText(text));
        // Text set by the program does not count as an edit by the user, matching what setText
        // does for a single line.
        plain->document()->setModified(false);
    } else if (auto* label = qobject_cast<QLabel*>(c.widget))
        label->setText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
        button->setText(t);
    else if (auto* group = qobject_cast<QGroupBox*>(c.widget))
        group->setTitle(t);
}

int GetDlgItemText(HWND parent, int id, char* out, int size) {
    ControlRecord c;
    // Emptied first, so a caller that ignores the answer still finds a valid string when the
    // control is missing.
    if (size > 0 && out) out[0] = '\0';
    if (!FindControl(parent, id, &c)) return 0;
    // Line ends are widened for the program: two lines of two letters each come back as six bytes.
    // Captions keep their "&" marks.
    QString t;
    if (auto* line = qobject_cast<QLineEdit*>(c.widget))
        t = line->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(c.widget))
        t = plain->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else if (auto* label = qobject_cast<QLabel*>(c.widget))
        t = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
        t = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(c.widget))
        t = group->title();
    return CopyOut(t, out, size);
}

void SetDlgItemInt(HWND parent, int id, UINT value, BOOL isSigned) {
    // A value passed as -1 shows as "-1" when signed, and otherwise as the large positive number
    // with the same bits.
    std::string text = isSigned ? std::to_string(int(value)) : std::to_string(value);
    SetDlgItemText(parent, id, text.c_str());
}

UINT GetDlgItemInt(HWND parent, int id, BOOL* translated, BOOL isSigned) {
    char text[64];
    GetDlgItemText(parent, id, text, sizeof text);
    // Set to TRUE at the very end, so every early return counts as a failure. This flag is what
    // tells a typed 0 from text that is no number.
    if (translated) *translated = FALSE;
    const char* p = text;
    while (*p == ' ') ++p;
    bool negative = false;
    // Without isSigned a minus sign is not consumed, and the digit test below refuses the text.
    if (isSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    long n = 0;
    // The cap keeps a long row of digits from overflowing and still lies outside both ranges
    // below: 9999999 stops at 100000 and is refused.
    for (; *p >= '0' && *p <= '9'; ++p) n = std::min(n * 10 + (*p - '0'), 100000L);
    while (*p == ' ') ++p;
    // Spaces may follow the number but nothing else: "12 " reads as 12, while "12a" fails.
    if (*p) return 0;
    if (negative) n = -n;
    // The limits are those of 16-bit integers: 40000 is accepted unsigned but refused signed.
    if (isSigned ? (n < -32768 || n > 32767) : n > 65535) return 0;
    if (translated) *translated = TRUE;
    // A negative result comes back as its unsigned bit pattern; the caller converts it to int to
    // get the sign back.
    return UINT(int(n));
}

// Edit boxes of both kinds keep this flag; for other controls, or a missing one, the answer is
// FALSE.
BOOL GetDlgItemModified(HWND parent, int id) {
    if (auto* line = ControlAs<QLineEdit>(parent, id)) return line->isModified();
    if (auto* plain = ControlAs<QPlainTextEdit>(parent, id)) return plain->document()->isModified();
    return FALSE;
}

void SetDlgItemModified(HWND parent, int id, BOOL modified) {
    if (auto* line = ControlAs<QLineEdit>(parent, id)) line->setModified(modified);
    if (auto* plain = ControlAs<QPlainTextEdit>(parent, id))
        plain->document()->setModified(modified);
}

void SelectDlgItemText(HWND parent, int id, int start, int end) {
    auto* line = ControlAs<QLineEdit>(parent, id);
    if (!line) return;
    int length = int(line->text().size());
    // start is clamped first because it is the lower bound for end, and std::clamp needs its
    // bounds in order. In a text of 5 characters, 2 and -1 select from 2 to the end, and a start
    // of 9 becomes 5.
    start = std::clamp(start, 0, length);
    end = end < 0 ? length : std::clamp(end, start, length);
    line->setSelection(start, end - start);
}

static LRESULT DlgItemSelection(HWND parent, int id) {
    auto* line = ControlAs<QLineEdit>(parent, id);
    if (!line) return 0;
    // Qt answers -1 for the start when nothing is selected, so the cursor position stands for both
    // ends of an empty selection.
    if (!line->hasSelectedText()) return MAKELONG(line->cursorPosition(), line->cursorPosition());
    return MAKELONG(line->selectionStart(), line->selectionEnd());
}

// The messages are mapped to the functions above, not delivered to a widget. EM_SETSEL takes the
// start in wParam and the end in lParam; an unknown message answers 0.
LRESULT SendDlgItemMessage(HWND parent, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_GETSEL: return DlgItemSelection(parent, id);
        case EM_SETSEL: SelectDlgItemText(parent, id, int(wParam), int(lParam)); return 0;
        case EM_GETMODIFY: return GetDlgItemModified(parent, id);
        case EM_SETMODIFY: SetDlgItemModified(parent, id, wParam != 0); return 0;
        default: return 0;
    }
}

void SetDlgItemFocus(HWND parent, int id) {
    ControlRecord c;
    // Given as a Tab focus, so a single-line box selects its whole text as it does when the user
    // tabs into it.
    if (FindControl(parent, id, &c)) c.widget->setFocus(Qt::TabFocusReason);
}

int GetDlgItemFocus(HWND parent) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return 0;
    for (const ControlRecord& c : ControlsOf(parent))
        if (c.widget == focus || c.widget->isAncestorOf(focus)) return c.id;
    return 0;
}

void SetDlgItemScrollRange(HWND parent, int id, int minimum, int maximum, BOOL) {
    if (auto* bar = ControlAs<QScrollBar>(parent, id)) {
        QuietWhile quiet(bar);
        // A maximum below the minimum leaves a range of one position instead of an inverted one.
        bar->setRange(minimum, std::max(minimum, maximum));
    }
}

int SetDlgItemScrollPos(HWND parent, int id, int position, BOOL) {
    auto* bar = ControlAs<QScrollBar>(parent, id);
    if (!bar) return 0;
    // While the thumb is held, Qt reports a value set by the program as a slider move; unblocked,
    // that would post another SB_THUMBTRACK for the program to answer.
    QuietWhile quiet(bar);
    int old = bar->value();
    bar->setValue(position); // kept in the range; the bar repaints itself
    if (!bar->isSliderDown()) bar->setSliderPosition(bar->value());
    return old;
}

int GetDlgItemScrollPos(HWND parent, int id) {
    auto* bar = ControlAs<QScrollBar>(parent, id);
    // During a drag this is still the position the program set last, not where the thumb is; the
    // thumb's place comes with the scroll message.
    return bar ? bar->value() : 0;
}

int ListBoxAddString(HWND parent, int id, const char* text) {
    auto* list = ControlAs<QListWidget>(parent, id);
    if (!list) return -1;
    QuietWhile quiet(list);
    list->addItem(QString::fromUtf8(text ? text : ""));
    // The row height is known once there is a first row, so the box is fitted here and not at
    // creation. It happens again for the first row after ListBoxClear.
    if (list->count() == 1) FitWholeRows(list);
    return list->count() - 1;
}

void ListBoxClear(HWND parent, int id) {
    if (auto* list = ControlAs<QListWidget>(parent, id)) {
        // Losing the current row must not reach the program as a choice by the user.
        QuietWhile quiet(list);
        list->clear();
    }
}

int ListBoxCount(HWND parent, int id) {
    auto* list = ControlAs<QListWidget>(parent, id);
    return list ? list->count() : 0;
}

void ListBoxSetSelection(HWND parent, int id, int index) {
    if (auto* list = ControlAs<QListWidget>(parent, id)) {
        QuietWhile quiet(list);
        // An index outside the list, such as -1 or the row count, clears the selection.
        list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
    }
}

int ListBoxGetSelection(HWND parent, int id) {
    auto* list = ControlAs<QListWidget>(parent, id);
    // The answer is -1 both when no row is current and when there is no such list box.
    return list ? list->currentRow() : -1;
}

int ListBoxGetText(HWND parent, int id, int index, char* out, int size) {
    auto* list = ControlAs<QListWidget>(parent, id);
    // An index out of range gives -1 and an empty string, which differs from the 0 answered for a
    // row whose text is empty.
    if (!list || index < 0 || index >= list->count()) {
        if (out && size > 0) out[0] = '\0';
        return -1;
    }
    return CopyOut(list->item(index)->text(), out, size);
}
