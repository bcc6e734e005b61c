// Simulated user input through the windows' Qt event path.
#include "platform/simulate.h"
#include "platform/private/native.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cctype>
#include <memory>

// The Qt event for a simulated mouse message; null for a message it does not stand for.
static QMouseEvent* MakeMouseEvent(QWidget* client, UINT message, int x, int y, WPARAM keys) {
    // The starting values already describe a plain move, so WM_MOUSEMOVE only has to pass the
    // switch.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
        case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::LeftButton; break;
        case WM_LBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
        case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::RightButton; break;
        case WM_RBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
        case WM_MOUSEMOVE: break;
        default: return nullptr;
    }
    // Qt reports the buttons as they are after the event: a press counts its own button, a release
    // no longer does. WM_LBUTTONUP with MK_LBUTTON | MK_RBUTTON in keys therefore ends with the
    // right button alone.
    Qt::MouseButtons held;
    if (keys & MK_LBUTTON) held |= Qt::LeftButton;
    if (keys & MK_RBUTTON) held |= Qt::RightButton;
    if (type == QEvent::MouseButtonPress) held |= button;
    if (type == QEvent::MouseButtonRelease) held &= ~Qt::MouseButtons(button);
    Qt::KeyboardModifiers mods;
    if (keys & MK_SHIFT) mods |= Qt::ShiftModifier;
    if (keys & MK_CONTROL) mods |= Qt::ControlModifier;
    QPointF local(x, y);
    return new QMouseEvent(type, local, client->mapToGlobal(local), button, held, mods);
}

// Delivery is synchronous: the client's handlers have run by the time this returns. sendEvent
// takes no ownership, so the event stays with the unique_ptr. TRUE means delivered, whether or not
// a handler accepted it.
BOOL SimulateMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client) return FALSE;
    std::unique_ptr<QMouseEvent> event(MakeMouseEvent(client, message, x, y, keys));
    if (!event) return FALSE;
    QApplication::sendEvent(client, event.get());
    return TRUE;
}

// Unlike SimulateMouse, returns before the event is handled; it waits in Qt's queue until events
// are next processed. That is why the event must be on the heap.
BOOL PostSimulatedMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client) return FALSE;
    QMouseEvent* event = MakeMouseEvent(client, message, x, y, keys);
    if (!event) return FALSE;
    QCoreApplication::postEvent(client, event); // Qt owns it now
    return TRUE;
}

// x and y are device pixels from the client's corner. The event enters where the platform's own
// input does, so Qt converts it to logical coordinates and picks the receiving widget itself.
BOOL SimulateDeviceMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys) {
    QWidget* client = ClientWidgetOf(hwnd);
    QWindow* window = client ? client->window()->windowHandle() : nullptr;
    if (!window) return FALSE;
    // Made only to translate message and keys into type, buttons and modifiers; its position is
    // never read, hence 0, 0.
    std::unique_ptr<QMouseEvent> event(MakeMouseEvent(client, message, 0, 0, keys));
    if (!event) return FALSE;
    // The client's place in the native window, in device pixels.
    const qreal ratio = window->devicePixelRatio();
    // With the client at logical (0, 24) and a ratio of 1.5 the origin is (0, 36), so x = 10, y =
    // 4 becomes (10, 40) in the window.
    const QPointF origin = QPointF(client->mapTo(client->window(), QPoint(0, 0))) * ratio;
    const QPointF local = origin + QPointF(x, y);
    // The platform window's geometry is in device pixels, whereas QWindow's own is in logical ones
    // and could not be added to local.
    const QPointF global = QPointF(window->handle()->geometry().topLeft()) + local;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, local, global, event->buttons(), event->button(), event->type(),
        event->modifiers());
    return TRUE;
}

// Letters, digits and function keys are consecutive in both numberings, so an offset is enough:
// 'C' is Key_A + 2. A key outside the table gives 0, which SimulateKey refuses.
static int QtKey(WORD vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
        case VK_BACK: return Qt::Key_Backspace;
        case VK_TAB: return Qt::Key_Tab;
        case VK_RETURN: return Qt::Key_Return;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_SPACE: return Qt::Key_Space;
        case VK_LEFT: return Qt::Key_Left;
        case VK_UP: return Qt::Key_Up;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_DOWN: return Qt::Key_Down;
        case VK_DELETE: return Qt::Key_Delete;
        default: return 0;
    }
}

// Press and release go straight to the client, whichever widget has the focus, and carry no text;
// SimulateText is the one that types characters.
BOOL SimulateKey(HWND hwnd, WORD vk, LPARAM modifiers) {
    QWidget* client = ClientWidgetOf(hwnd);
    int key = QtKey(vk);
    if (!client || !key) return FALSE;
    Qt::KeyboardModifiers mods;
    if (modifiers & KEY_SHIFT_DOWN) mods |= Qt::ShiftModifier;
    if (modifiers & KEY_CONTROL_DOWN) mods |= Qt::ControlModifier;
    if (modifiers & KEY_ALT_DOWN) mods |= Qt::AltModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(client, &press);
    QApplication::sendEvent(client, &release);
    return TRUE;
}

BOOL SimulateText(HWND hwnd, const char* text) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client) return FALSE;
    for (const char* c = text; *c; ++c) {
        // Qt's key codes of the printable characters are their capitals' codes.
        const int key = std::toupper(static_cast<unsigned char>(*c));
        // 'a' and 'A' share one key code and differ in Shift and in the typed text. Only capitals
        // get Shift; '!' is sent without it.
        const Qt::KeyboardModifiers mods =
            std::isupper(static_cast<unsigned char>(*c)) ? Qt::ShiftModifier : Qt::NoModifier;
        const QString typed(QChar::fromLatin1(*c));
        QKeyEvent press(QEvent::KeyPress, key, mods, typed);
        QKeyEvent release(QEvent::KeyRelease, key, mods, typed);
        QApplication::sendEvent(client, &press);
        QApplication::sendEvent(client, &release);
    }
    return TRUE;
}

// TRUE means that the request was made, not that the window is gone. A frame that is not a
// top-level window is refused.
BOOL SimulateCloseRequest(HWND hwnd) {
    QWidget* frame = FrameWidgetOf(hwnd);
    if (!frame || !frame->isWindow()) return FALSE;
    frame->close(); // our close handler refuses and queues WM_CLOSE instead
    return TRUE;
}

// Depth first, the first match wins. An action without the property yields an empty string, which
// equals no number.
static QAction* FindAction(QWidget* menuOwner, UINT id, const QString& idKey) {
    for (QAction* action : menuOwner->actions()) {
        if (action->property("quendalId").toString() == idKey) return action;
        if (QMenu* sub = action->menu())
            if (QAction* found = FindAction(sub, id, idKey)) return found;
    }
    return nullptr;
}

static QAction* ActionFor(HWND hwnd, UINT id) {
    if (!IsWindow(hwnd) || !hwnd->NativeSide()->bar) return nullptr;
    MakeMenuPopups(hwnd); // as the user's opening of the popup would
    QString key = QString::number(id);
    Window::Native* n = hwnd->NativeSide();
    if (QAction* a = FindAction(n->bar, id, key)) return a;
    return FindAction(n->helpBar, id, key);
}

// A disabled item answers FALSE just as a missing one does. Slots connected directly to the action
// have run on return.
BOOL ChooseMenuItem(HWND hwnd, UINT id) {
    QAction* action = ActionFor(hwnd, id);
    if (!action || !action->isEnabled()) return FALSE;
    action->trigger();
    return TRUE;
}

// On FALSE, view is left untouched.
BOOL GetMenuItemView(HWND hwnd, UINT id, MenuItemView* view) {
    QAction* action = ActionFor(hwnd, id);
    if (!action) return FALSE;
    view->Text = action->text().toStdString();
    view->Enabled = action->isEnabled();
    view->Checked = action->isChecked();
    view->HasShortcut = !action->shortcut().isEmpty();
    return TRUE;
}

// The text must equal the action's whole text, including any & that marks its mnemonic.
BOOL GetMenuBarItemRect(HWND hwnd, const char* text, RECT* rect) {
    if (!IsWindow(hwnd) || !hwnd->NativeSide()->bar) return FALSE;
    Window::Native* n = hwnd->NativeSide();
    QString wanted = QString::fromUtf8(text);
    for (QMenuBar* bar : {n->bar, n->helpBar}) {
        for (QAction* action : bar->actions()) {
            if (action->text() != wanted) continue;
            QRect r = bar->actionGeometry(action);
            // From the bar's coordinates to the frame's. QRect's right() is the last pixel inside,
            // RECT's the first outside: left 10 and width 40 give right() 49, stored as 50.
            r.moveTopLeft(bar->mapTo(n->frame, r.topLeft()));
            *rect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
            return TRUE;
        }
    }
    return FALSE;
}

// grab() has the widget paint itself again, so this is what it would draw now, even if another
// window covers it.
COLORREF GetScreenPixel(HWND hwnd, int x, int y) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client || x < 0 || y < 0 || x >= client->width() || y >= client->height())
        return 0xFFFFFFFFu;
    // Where a logical pixel spans several device pixels, this reads the top left one.
    QImage shown = client->grab(QRect(x, y, 1, 1)).toImage();
    return FromQRgb(shown.pixel(0, 0));
}

BOOL SaveWindowImage(HWND hwnd, const char* path) {
    QWidget* frame = FrameWidgetOf(hwnd);
    if (!frame) return FALSE;
    return frame->grab().save(QString::fromUtf8(path), "PNG") ? TRUE : FALSE;
}

BOOL SavePopupImage(HWND hwnd, const char* barText, const char* path) {
    if (!IsWindow(hwnd) || !hwnd->NativeSide()->bar) return FALSE;
    MakeMenuPopups(hwnd);
    Window::Native* n = hwnd->NativeSide();
    QString wanted = QString::fromUtf8(barText);
    for (QMenuBar* bar : {n->bar, n->helpBar})
        for (QAction* action : bar->actions())
            if (action->text() == wanted && action->menu()) {
                QMenu* popup = action->menu();
                // A popup never shown has neither its style applied nor a size; polishing comes
                // first because the size hint depends on it.
                popup->ensurePolished();
                popup->resize(popup->sizeHint());
                return popup->grab().save(QString::fromUtf8(path), "PNG") ? TRUE : FALSE;
            }
    return FALSE;
}

void ProcessPendingEvents() {
    PumpNativeEvents();
}

// Ends after three rounds in a row without a message, as handling Qt events may queue new ones.
// Any message restarts the count: empty, empty, message still needs three more empty rounds.
void DispatchUntilIdle(HWND hwnd, HACCEL table) {
    for (int idle = 0; idle < 3;) {
        ProcessPendingEvents();
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            idle++;
            continue;
        }
        idle = 0;
        // A message used up as a menu shortcut must not reach the window as a key too.
        if (TranslateAccelerator(hwnd, table, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
