// The Qt widgets behind our windows. Their event handlers only queue messages or copy
// the retained surface to the screen: no program code runs inside them.
#include "platform/application.h"
#include "platform/private/native.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <string>

// Translates Qt's mouse, key and close events into queued messages, and repaints client widgets
// from the stored surface. Handlers check the owner with IsWindow first, because DestroyNative
// clears it while Qt may still deliver events. The cursor does not wait for the queue: move and
// enter events apply it directly, using the state that SetCursor also changes.
FlushHook CurrentFlushHook = nullptr;
// paintEvent calls the hook only while this is set, so repaints Qt starts at other times are not
// reported.
bool FlushInProgress = false;

ClientWidget::ClientWidget(HWND ownerWindow, QWidget* parent)
    : QWidget(parent), owner(ownerWindow) {
    setMouseTracking(true); // moves between two presses arrive too
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer fills the background before a paint, which could flicker; in return paintEvent
    // must cover the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    if (!IsWindow(owner)) return;
    const Bitmap* surface = owner->NativeSide()->surface;
    QPainter painter(this);
    QRect area = event->rect();
    // Widget coordinates are logical, the source rectangle counts surface pixels: at scale 2, an
    // area at 10,20 sized 30x40 is read from 20,40 sized 60x80.
    int s = surface->scale;
    // A surface finer than the screen (2x on a 1.5x screen) is scaled down smoothly.
    if (s != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area), surface->image,
                      QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
    // QRect's right() is the last pixel inside, a RECT's right lies one past it: x 10 and width 30
    // give 39 and 40.
    if (FlushInProgress && CurrentFlushHook)
        CurrentFlushHook(owner, RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

// The cursor of the window the mouse moves over: its class cursor (defined below).
static void ApplyCursorOnMove(HWND hwnd);

// Qt's buttons() already includes the button on its press and no longer includes it on its
// release.
static WPARAM ButtonState(const QMouseEvent* event) {
    WPARAM state = 0;
    if (event->buttons() & Qt::LeftButton) state |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton) state |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier) state |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) state |= MK_CONTROL;
    return state;
}

void ClientWidget::queueMouse(UINT message, QMouseEvent* event) {
    if (!IsWindow(owner)) return;
    // The screen point from the point in this widget: at a fractional scale the window's
    // own position is fractional, and Qt's global point may round the other way.
    QPoint global = mapToGlobal(event->position().toPoint());
    POINT screen{global.x(), global.y()};
    // With the mouse captured, every mouse message goes to the capturing window.
    HWND target = GetCapture() ? GetCapture() : owner;
    // Converted for the target, which under capture may not be this widget; the result is negative
    // when the pointer is left of or above the target.
    POINT client = screen;
    ScreenToClient(target, &client);
    QueueInputMessage(target, message, ButtonState(event), MAKELPARAM(client.x, client.y), screen);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton: queueMouse(WM_LBUTTONDOWN, event); break;
        case Qt::RightButton: queueMouse(WM_RBUTTONDOWN, event); break;
        case Qt::MiddleButton: queueMouse(WM_MBUTTONDOWN, event); break;
        default: break;
    }
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton: queueMouse(WM_LBUTTONUP, event); break;
        case Qt::RightButton: queueMouse(WM_RBUTTONUP, event); break;
        case Qt::MiddleButton: queueMouse(WM_MBUTTONUP, event); break;
        default: break;
    }
}

// Our windows have no double-click style: a second press is a press like the first.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
    // Runs before the message is queued, so a SetCursor made while handling WM_MOUSEMOVE comes
    // later and holds until the next move.
    ApplyCursorOnMove(GetCapture() ? GetCapture() : owner);
    queueMouse(WM_MOUSEMOVE, event);
}

void ClientWidget::enterEvent(QEnterEvent*) {
    ApplyCursorOnMove(owner);
}

static WORD VirtualKey(int key) {
    // Qt numbers these keys consecutively: Key_C is two past Key_A and gives 'C', with or without
    // Shift. The case typed travels in WM_CHAR.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return WORD('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return WORD('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return WORD(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        default: return 0;
    }
}

// A printable character typed without Ctrl or Alt, or 0.
static char TypedCharacter(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    const QString text = event->text();
    // Drops the control characters that keys such as Backspace carry as text, and everything
    // beyond ASCII.
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return 0;
    return char(text[0].unicode());
}

void ClientWidget::queueKey(bool down, QKeyEvent* event) {
    WORD vk = VirtualKey(event->key());
    char typed = down ? TypedCharacter(event) : 0;
    // An ignored event is offered to the parent widget. A semicolon has no virtual key here but
    // has a character, so it passes and queues WM_CHAR alone.
    if ((!vk && !typed) || !IsWindow(owner)) {
        event->ignore();
        return;
    }
    LPARAM held = 0;
    Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier) held |= KEY_SHIFT_DOWN;
    if (mods & Qt::ControlModifier) held |= KEY_CONTROL_DOWN;
    if (mods & Qt::AltModifier) held |= KEY_ALT_DOWN;
    // F10 counts as a system key even without Alt; DefWindowProc enters the menu bar from
    // WM_SYSKEYDOWN.
    bool system = (mods & Qt::AltModifier) || vk == VK_F10;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // The key precedes its character: a typed small a queues WM_KEYDOWN with 'A', then WM_CHAR
    // with 'a'.
    if (vk) QueueInputMessage(owner, message, vk, held | 1, POINT{});
    if (typed) QueueInputMessage(owner, WM_CHAR, WPARAM(BYTE(typed)), held | 1, POINT{});
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
    queueKey(true, event);
}
void ClientWidget::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its releases too; dropping those leaves many key downs and one final key
    // up.
    if (!event->isAutoRepeat()) queueKey(false, event);
}

FrameWidget::FrameWidget(HWND ownerWindow, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner(ownerWindow) {}

// The window manager's close (its button, Alt+F4 there) is a request: the program
// answers it through WM_CLOSE and CanClose.
void FrameWidget::closeEvent(QCloseEvent* event) {
    // Accepting would let Qt hide the frame before CanClose is asked.
    event->ignore();
    if (IsWindow(owner)) QueueInputMessage(owner, WM_CLOSE, 0, 0, POINT{});
}

// Cursors.

const char* const IDC_ARROW = "#arrow";
const char* const IDC_WAIT = "#wait";

// Entries are not freed, so handles kept in class records and in currentCursor stay valid.
static std::map<std::string, Cursor*> loadedCursors; // by name, for the whole run
static HCURSOR currentCursor = nullptr;
static bool cursorHidden = false;

static QCursor ResourceCursor(const QString& name) {
    QString base = QStringLiteral(":/cursors/") + name;
    QPixmap pixmap;
    // With a pixel ratio of 2, a 64 pixel image shows at 32 logical pixels. If the larger image
    // does not load, the plain one is used.
    if (ScreenScale() >= 2) pixmap = QPixmap::fromImage(ReadPng(base + QStringLiteral("@2x.png")));
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(2);
    else
        pixmap = QPixmap::fromImage(ReadPng(base + QStringLiteral(".png")));
    if (pixmap.isNull()) return QCursor(Qt::PointingHandCursor);
    int hotX = 0, hotY = 0;
    QFile hotspot(base + QStringLiteral(".hotspot"));
    if (hotspot.open(QIODevice::ReadOnly)) {
        // simplified() folds line breaks and runs of blanks into single spaces, so the two numbers
        // may stand on separate lines.
        QList<QByteArray> parts = hotspot.readAll().simplified().split(' ');
        if (parts.size() >= 2) {
            hotX = parts[0].toInt();
            hotY = parts[1].toInt();
        }
    }
    return QCursor(pixmap, hotX, hotY);
}

HCURSOR LoadCursor(const char* name) {
    if (!name) return nullptr;
    auto found = loadedCursors.find(name);
    if (found != loadedCursors.end()) return found->second;
    InitPlatform();
    QCursor cursor;
    if (name == IDC_ARROW || std::string(name) == IDC_ARROW)
        cursor = QCursor(Qt::ArrowCursor);
    else if (std::string(name) == IDC_WAIT)
        cursor = QCursor(Qt::WaitCursor);
    else
        cursor = ResourceCursor(QString::fromUtf8(name));
    Cursor* c = new Cursor(cursor);
    loadedCursors[name] = c;
    return c;
}

static void ShowCursorOn(QWidget* widget) {
    if (!widget) return;
    widget->setCursor(cursorHidden || !currentCursor ? QCursor(Qt::BlankCursor)
                                                     : currentCursor->cursor);
}

// The window the pointer is over (or the capturing one), whose widget shows the cursor.
static HWND cursorWindow = nullptr;

HCURSOR SetCursor(HCURSOR cursor) {
    // A hidden pointer is reported as null, so passing the answer back to SetCursor restores
    // either state.
    HCURSOR previous = cursorHidden ? nullptr : currentCursor;
    currentCursor = cursor;
    cursorHidden = cursor == nullptr;
    HWND target = GetCapture() ? GetCapture() : cursorWindow;
    ShowCursorOn(ClientWidgetOf(target));
    return previous;
}

HCURSOR GetCursor() {
    return cursorHidden ? nullptr : currentCursor;
}

static void ApplyCursorOnMove(HWND hwnd) {
    if (!IsWindow(hwnd)) return;
    cursorWindow = hwnd;
    // Without a class cursor the last SetCursor choice stays, hidden or not.
    if (HCURSOR classCursor = hwnd->Class().Cursor) {
        currentCursor = classCursor;
        cursorHidden = false;
    }
    ShowCursorOn(ClientWidgetOf(hwnd));
}

HCURSOR SetClassCursor(HWND hwnd, HCURSOR cursor) {
    if (!hwnd) return nullptr;
    // The record belongs to this one object, and the screen follows at the next move or enter
    // event. Create calls GetWindowClass, which by default puts the arrow back.
    HCURSOR previous = hwnd->Class().Cursor;
    hwnd->Class().Cursor = cursor;
    return previous;
}

HCURSOR GetClassCursor(HWND hwnd) {
    return hwnd ? hwnd->Class().Cursor : nullptr;
}
