// Window objects: creation, response tables, destruction and the window functions.
#include "platform/window.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/private/native.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

// Makes, shows, repaints and destroys windows, each a Window object paired with a Native that
// holds its Qt widgets and surface. Create builds the native side from Attr and the class record,
// and DestroyNative takes it down while the object itself may live on. The set of live windows
// decides what IsWindow answers, and most functions here ask it before touching the native side.
// Messages enter through HandleMessage, which tries the response table and then DefWindowProc.
// Painting is deferred: InvalidateRect gathers an area and posts one WM_PAINT.
static std::unordered_set<Window*> liveWindows; // windows that are made and not destroyed
static std::vector<Window*> pendingDeletes;     // DeleteOnDestroy windows, destroyed
static HWND captureWindow = nullptr;

// Each window leaves the list before its delete, because destructors change the list as well. A
// parent is queued after its children and so comes off first; its destructor deletes the children,
// and they strike themselves from the list.
void DeletePendingWindows() {
    while (!pendingDeletes.empty()) {
        Window* w = pendingDeletes.back();
        pendingDeletes.pop_back();
        delete w;
    }
}

void RescaleWindowSurfaces() {
    const int s = ScreenScale();
    for (Window* w : liveWindows) {
        Window::Native* n = w->NativeSide();
        // Create enters a window in the live set before it makes the surface.
        if (!n || !n->surface) continue;
        Bitmap* surface = n->surface;
        if (surface->scale != s) {
            // Only the pixel image grows, width and height stay logical: 200x100 going from scale
            // 1 to 2 gets a 400x200 image. The stretched picture serves until the repaint
            // requested below.
            surface->image = surface->image.scaled(surface->width * s, surface->height * s);
            surface->image.setDevicePixelRatio(s);
            surface->scale = s;
            n->overlayImage = QImage(); // made again at the new size when next needed
        }
        InvalidateRect(w, nullptr, TRUE);
    }
}

// A shown child leaves its place (hidden or destroyed). The parent's surface may hold
// copies of the child's pixels (it copies its children in before it draws over them):
// where the child was, the parent paints afresh.
static void RepaintPlaceOnParent(HWND child) {
    HWND parent = child->Parent();
    // Only a child covers part of its parent's surface; an owned top-level window has its own
    // place on the screen.
    if (!(child->Attr.Style & WS_CHILD) || !IsWindow(parent)) return;
    // The child's widget sits directly in the parent's client widget, so its geometry is already
    // in the parent's client coordinates.
    const QRect place = child->NativeSide()->frame->geometry();
    const RECT area{place.left(), place.top(), place.right() + 1, place.bottom() + 1};
    InvalidateRect(parent, &area, TRUE);
}

// A window with a parent starts as a visible child; a derived constructor that wants an owned
// top-level window replaces Attr.Style. The parent deletes its remaining children in its
// destructor, so they must be allocated with new.
Window::Window(Window* parent, const char* title) : parent_(parent) {
    Attr.Title = title ? title : "";
    if (parent) {
        Attr.Style = WS_CHILD | WS_VISIBLE;
        parent->children_.push_back(this);
    }
}

Window::~Window() {
    // Keeps DeletePendingWindows from deleting this object a second time when its parent or the
    // program deletes it first.
    std::erase(pendingDeletes, this);
    // The derived parts are gone: no WM_DESTROY to this window's own handlers.
    if (native_) DestroyNative(false);
    while (!children_.empty()) delete children_.back(); // each removes itself
    if (parent_) std::erase(parent_->children_, this);
}

void Window::GetWindowClass(WindowClass& wc) {
    wc.Cursor = LoadCursor(IDC_ARROW);
    wc.Background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

static Qt::WindowFlags TopLevelFlags(DWORD style) {
    // CustomizeWindowHint switches off Qt's default decorations, so just those the style asks for
    // appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

BOOL Window::Create() {
    // A second call changes nothing, but after Destroy the window can be made again.
    if (native_) return TRUE;
    InitPlatform();
    if (parent_ && !parent_->native_) return FALSE;
    // Filled before the widgets are made, as the icon and cursor are taken from it below.
    GetWindowClass(class_);
    native_ = new Native;
    liveWindows.insert(this);
    // At least one pixel each way, so the surface is never empty.
    int clientW = std::max(Attr.W, 1);
    int clientH = std::max(Attr.H, 1);
    if (Attr.Style & WS_CHILD) {
        native_->client = new ClientWidget(this, parent_->native_->client);
        native_->frame = native_->client;
        native_->client->setFocusPolicy(Qt::NoFocus); // keys stay with the top-level window
        native_->client->setGeometry(Attr.X, Attr.Y, clientW, clientH);
        // Qt shows a child with its parent unless it was hidden explicitly.
        if (!(Attr.Style & WS_VISIBLE)) native_->client->hide();
    } else {
        // A top-level window with a parent becomes owned by the parent's frame, yet remains a
        // window of its own.
        QWidget* owner = parent_ ? parent_->native_->frame : nullptr;
        auto* frame = new FrameWidget(this, owner, TopLevelFlags(Attr.Style));
        native_->frame = frame;
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (Attr.Menu) {
            // The bar stays in the window (not a desktop's global menu), so the window
            // keeps its size and the help popup its place at the right end.
            native_->bar = new QMenuBar(frame);
            native_->bar->setNativeMenuBar(false);
            native_->bar->setFixedHeight(MenuBarHeight());
            native_->helpBar = new QMenuBar(native_->bar);
            native_->helpBar->setNativeMenuBar(false);
            native_->bar->setCornerWidget(native_->helpBar, Qt::TopRightCorner);
            layout->setMenuBar(native_->bar);
            // The bar takes its height out of Attr.H: with H 300 and a bar of 24 the client gets
            // 276, and the frame is 300 high again.
            clientH = std::max(Attr.H - MenuBarHeight(), 1);
        }
        native_->client = new ClientWidget(this, frame);
        native_->client->setFixedSize(clientW, clientH);
        layout->addWidget(native_->client);
        frame->setWindowTitle(QString::fromUtf8(Attr.Title.c_str()));
        frame->move(Attr.X, Attr.Y);
        frame->setFixedSize(clientW, Attr.Menu ? clientH + MenuBarHeight() : clientH);
        if (!class_.Icon.empty()) {
            QString path = QStringLiteral(":/icons/%1.png").arg(QString::fromUtf8(class_.Icon));
            if (QFile::exists(path)) frame->setWindowIcon(QPixmap::fromImage(ReadPng(path)));
        }
    }
    const int scale = ScreenScale();
    // The surface is made at the screen's scale: a client of 400x276 at scale 2 gets 800x552
    // pixels.
    native_->surface =
        new Bitmap(clientW, clientH, scale, false, SurfaceImage(clientW * scale, clientH * scale));
    if (class_.Cursor) native_->client->setCursor(class_.Cursor->cursor);
    if (Attr.Style & WS_DISABLED) EnableWindow(this, FALSE);
    if (Attr.Menu) SetMenu(this, Attr.Menu);
    // Walks a copy, because a child's SetupWindow may construct further windows and so change
    // children_.
    for (Window* child : std::vector<Window*>(children_))
        if (child->AutoCreate && !child->native_) child->Create();
    // The children exist by now and the window is not yet shown, so setup can fill them in before
    // anything appears.
    SetupWindow();
    // The reserved memory is the first window's; the windows made later take their own.
    if (!(Attr.Style & WS_CHILD)) CloseSurfaceReserve();
    // Must come before ShowWindow, which dispatches the waiting paint ahead of mapping a top-level
    // window.
    InvalidateRect(this, nullptr, TRUE);
    if (Attr.Style & WS_VISIBLE) ShowWindow(this, SW_SHOW);
    return TRUE;
}

void Window::CloseWindow() {
    if (native_ && CanClose()) Destroy();
}

void Window::Destroy() {
    DestroyNative(true);
}

void Window::DestroyNative(bool notify) {
    if (!native_) return;
    // Sent while the handle, the surface and the children are still alive, so the handler can use
    // them.
    if (notify) SendMessage(this, WM_DESTROY, 0, 0);
    // A child with DeleteOnDestroy may be deleted during this loop and remove itself from
    // children_, hence the copy.
    for (Window* child : std::vector<Window*>(children_)) child->Destroy();
    // These steps need the window alive: the parent repaint reads the frame's geometry, and
    // ReleaseCapture finds the widget through IsWindow. Removing the queued messages after the
    // children are gone also drops the repaints they caused here.
    if (native_->frame->isVisible()) RepaintPlaceOnParent(this);
    if (captureWindow == this) ReleaseCapture();
    KillWindowTimers(this);
    RemoveQueuedMessages(this);
    if (native_->menu) {
        HMENU menu = native_->menu;
        DetachMenu(menu);
        DestroyMenu(menu); // the menu in the bar goes with the window
    }
    // From here the handle is dead. native_ and the widgets' owner are cleared before the widgets
    // go, so events Qt sends during hide and delete find no window.
    liveWindows.erase(this);
    Native* n = native_;
    native_ = nullptr;
    if (n->client) n->client->owner = nullptr;
    if (auto* f = dynamic_cast<FrameWidget*>(n->frame)) f->owner = nullptr;
    n->frame->hide();
    delete n->frame; // the client and the children's widgets with it
    delete n->surface;
    delete n;
    if (QuitOnDestroy) PostQuitMessage(0);
    // Without notify the destructor is already running, and queueing the object would delete it
    // twice. Inside a dispatch the delete waits, since a handler of this object may still be on
    // the stack.
    if (DeleteOnDestroy && notify) {
        pendingDeletes.push_back(this);
        if (DispatchDepth() == 0) DeletePendingWindows();
    }
}

LRESULT Window::HandleMessage(MSG& msg) {
    // An entry replaces the default entirely: a window that binds WM_PAINT does not get Paint
    // unless its handler calls DefWindowProc.
    auto entry = messageTable_.find(msg.message);
    if (entry != messageTable_.end()) return entry->second(msg);
    return DefWindowProc(msg);
}

LRESULT Window::DefCommandProc(MSG& msg) {
    auto entry = commandTable_.find(LOWORD(msg.wParam));
    if (entry != commandTable_.end()) return entry->second(msg);
    // Reached only without a table entry, so a program can bind CM_EXIT itself. Other unbound
    // commands end here with 0.
    if (LOWORD(msg.wParam) == CM_EXIT) CloseWindow();
    return 0;
}

void Window::Paint(HDC, PAINTSTRUCT&) {}

LRESULT Window::DefWindowProc(MSG& msg) {
    switch (msg.message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(this, &ps);
            Paint(ps.hdc, ps);
            EndPaint(this, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            // Answers 0 for not erased, 1 for erased. The old brush is selected back so the
            // caller's device context is left as it was.
            if (!class_.Background || !native_) return 0;
            HDC hdc = reinterpret_cast<HDC>(msg.wParam);
            HBRUSH old = SelectObject(hdc, class_.Background);
            PatBlt(hdc, 0, 0, native_->surface->width, native_->surface->height, PATCOPY);
            SelectObject(hdc, old);
            return 1;
        }
        case WM_CLOSE: CloseWindow(); return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 that the window manager left to us is a close request as well.
            if (msg.wParam == VK_F4 && (msg.lParam & KEY_ALT_DOWN) && !(Attr.Style & WS_CHILD))
                SendMessage(this, WM_CLOSE, 0, 0);
            // F10 alone enters the menu bar; Shift+F10 is left to context menus.
            if (msg.wParam == VK_F10 &&
                !(msg.lParam & (KEY_SHIFT_DOWN | KEY_CONTROL_DOWN | KEY_ALT_DOWN)))
                EnterMenuBar(this);
            return 0;
        case WM_COMMAND: return DefCommandProc(msg);
        // 0 tells the sender that this window has no cursor of its own and nothing was set.
        case WM_SETCURSOR:
            if (class_.Cursor) SetCursor(class_.Cursor);
            return class_.Cursor ? 1 : 0;
        default: return 0;
    }
}

// Window functions.

BOOL IsWindow(HWND hwnd) {
    // Looks the pointer up without following it, so a handle to a deleted window can be tested.
    return hwnd && liveWindows.count(hwnd) != 0;
}

QWidget* ClientWidgetOf(HWND hwnd) {
    return IsWindow(hwnd) ? hwnd->NativeSide()->client : nullptr;
}
QWidget* FrameWidgetOf(HWND hwnd) {
    return IsWindow(hwnd) ? hwnd->NativeSide()->frame : nullptr;
}

// Climbs to the nearest window widget: a menu bar leads to its frame's window, a child's client to
// the child. Null when there is none or its window is destroyed.
Window* WindowFromWidget(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<ClientWidget*>(w)) return c->owner;
        if (auto* f = dynamic_cast<FrameWidget*>(w)) return f->owner;
    }
    return nullptr;
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
    QWidget* frame = FrameWidgetOf(hwnd);
    if (!frame) return FALSE;
    BOOL wasVisible = frame->isVisible() ? TRUE : FALSE;
    if (cmdShow == SW_HIDE) {
        frame->hide();
        hwnd->Attr.Style &= ~WS_VISIBLE;
        if (wasVisible) RepaintPlaceOnParent(hwnd);
        return wasVisible;
    }
    hwnd->Attr.Style |= WS_VISIBLE;
    // A window's first frame shows its content: what it has to paint is painted into its
    // surfaces before it is mapped (cheaply, as nothing is on the screen yet), not over a
    // blank window afterwards.
    if (frame->isWindow() && !wasVisible) DispatchQueuedPaints(hwnd);
    if (cmdShow == SW_SHOWMINIMIZED && frame->isWindow())
        frame->showMinimized();
    else
        frame->show();
    // Only a top-level window takes the focus; its client widget receives the keys for its
    // children too.
    if (frame->isWindow()) {
        frame->activateWindow();
        hwnd->NativeSide()->client->setFocus();
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    QWidget* frame = FrameWidgetOf(hwnd);
    return frame && frame->isVisible() ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    return IsWindow(hwnd) ? hwnd->Parent() : nullptr;
}

void SetWindowText(HWND hwnd, const char* text) {
    if (!hwnd) return;
    // Kept even before the window is made; Create then uses it as the caption.
    hwnd->Attr.Title = text ? text : "";
    if (QWidget* frame = FrameWidgetOf(hwnd)) frame->setWindowTitle(QString::fromUtf8(text));
}

int GetWindowText(HWND hwnd, char* out, int size) {
    if (!hwnd || size <= 0) return 0;
    // Leaves room for the terminator: "Hello" with size 4 gives "Hel" and the answer 3.
    int n = std::min(int(hwnd->Attr.Title.size()), size - 1);
    std::copy_n(hwnd->Attr.Title.data(), n, out);
    out[n] = '\0';
    return n;
}

// Logical size, the same at every screen scale; a dead handle gives an empty rectangle.
void GetClientRect(HWND hwnd, RECT* rect) {
    *rect = RECT{};
    if (!IsWindow(hwnd)) return;
    const Bitmap* s = hwnd->NativeSide()->surface;
    *rect = RECT{0, 0, s->width, s->height};
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (!IsWindow(hwnd)) return FALSE;
    Window::Native* n = hwnd->NativeSide();
    BOOL wasDisabled = n->enabled ? FALSE : TRUE;
    n->enabled = enable != FALSE;
    n->frame->setEnabled(n->enabled);
    // A disabled window must not go on receiving the mouse through capture.
    if (!n->enabled && captureWindow == hwnd) ReleaseCapture();
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    // A child counts as enabled only if its parents are as well: an enabled button in a disabled
    // dialog answers FALSE.
    for (HWND w = hwnd; w; w = w->Parent()) {
        if (!IsWindow(w) || !w->NativeSide()->enabled) return FALSE;
        if (!(w->Attr.Style & WS_CHILD)) break; // an owned popup has its own state
    }
    return TRUE;
}

HWND GetActiveWindow() {
    return WindowFromWidget(QApplication::activeWindow());
}

HWND SetCapture(HWND hwnd) {
    HWND previous = captureWindow;
    // A dead handle leaves the present capture untouched.
    if (!IsWindow(hwnd)) return previous;
    if (previous && previous != hwnd) ReleaseCapture();
    captureWindow = hwnd;
    hwnd->NativeSide()->client->grabMouse();
    return previous;
}

BOOL ReleaseCapture() {
    // The widget is looked up before captureWindow is cleared; with no capture there is none and
    // nothing is released.
    if (QWidget* client = ClientWidgetOf(captureWindow)) client->releaseMouse();
    captureWindow = nullptr;
    return TRUE;
}

HWND GetCapture() {
    return IsWindow(captureWindow) ? captureWindow : nullptr;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
    QWidget* client = ClientWidgetOf(hwnd);
    // On failure the point keeps its old value.
    if (!client) return FALSE;
    QPoint p = client->mapFromGlobal(QPoint(pt->x, pt->y));
    *pt = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client) return FALSE;
    QPoint p = client->mapToGlobal(QPoint(pt->x, pt->y));
    *pt = POINT{p.x(), p.y()};
    return TRUE;
}

static RECT UnionRect(const RECT& a, const RECT& b) {
    // An empty area must not count: joining {0,0,0,0} with {50,50,60,60} by minimum and maximum
    // would give {0,0,60,60}.
    if (IsRectEmpty(&a)) return b;
    if (IsRectEmpty(&b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!IsWindow(hwnd)) return FALSE;
    Window::Native* n = hwnd->NativeSide();
    RECT all{0, 0, n->surface->width, n->surface->height};
    n->paintArea = UnionRect(n->paintArea, rect ? *rect : all);
    // Stays set once requested; a later call without erase does not cancel it.
    if (erase) n->erasePending = true;
    if (!n->paintQueued) {
        n->paintQueued = true;
        PostMessage(hwnd, WM_PAINT, 0, 0);
    }
    return TRUE;
}

void UpdateWindow(HWND hwnd) {
    MSG msg;
    if (!IsWindow(hwnd) || !hwnd->NativeSide()->paintQueued) return;
    // The filter takes just this window's WM_PAINT, so it runs ahead of other waiting messages,
    // which keep their place.
    if (PeekMessage(&msg, hwnd, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessage(&msg);
}
