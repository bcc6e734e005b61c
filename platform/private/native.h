// Inside the window layer: the Qt side of windows, surfaces and drawing objects.
// Only platform/*.cpp include this header; nothing above the layer may.
#pragma once

#include "platform/drawing.h"
#include "platform/window.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QWidget>

#include <pthread.h>

class QMenu;
class ClientWidget;

// Drawing objects. A stock object is never deleted.
class GdiObject {
public:
    enum class Kind { Pen, Brush, Bitmap };
    explicit GdiObject(Kind k) : kind(k) { ++LiveObjects; }
    virtual ~GdiObject() { --LiveObjects; }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    Kind kind;
    bool stock = false;
    int selections = 0;                // pens and brushes: contexts that have it selected
    static inline int LiveObjects = 0; // objects in existence (GdiObjectCount)
};

class Pen : public GdiObject {
public:
    Pen(int s, int w, COLORREF c)
        : GdiObject(Kind::Pen), style(s), width(w < 1 ? 1 : w), color(c) {}
    int style;
    int width;
    COLORREF color;
};

class Bitmap : public GdiObject {
public:
    // A bitmap of `w` x `h` logical pixels at `scale` device pixels per logical pixel:
    // black (white when mono), or showing `device` (already at the scale).
    Bitmap(int w, int h, int scale, bool mono);
    Bitmap(int w, int h, int scale, bool mono, QImage device);
    int width;
    int height;
    int scale;
    bool mono;    // black-and-white: mapped through text / background colours
    QImage image; // Format_RGB32, (w * scale) x (h * scale)
    class DeviceContext* selectedIn = nullptr;
};

class Brush : public GdiObject {
public:
    explicit Brush(COLORREF c) : GdiObject(Kind::Brush), color(c) {}
    bool null = false;
    COLORREF color;
    // Pattern brushes: the 8 x 8 pattern at the screen's scale.
    bool pattern = false;
    bool monoPattern = false;
    QImage patternImage;
};

class DeviceContext {
public:
    enum class Kind { Window, Memory, Screen };
    Kind kind = Kind::Memory;
    HWND window = nullptr;
    Bitmap* target = nullptr;    // the surface drawn on
    Bitmap* ownBitmap = nullptr; // a memory context's first bitmap (1 x 1 mono)
    int scale = 1;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    RECT dirty{0, 0, 0, 0}; // logical area drawn since the last flush (window contexts)
    bool painting = false;  // BeginPaint's: the children paint over it after
};

class Cursor {
public:
    explicit Cursor(const QCursor& c) : cursor(c) {}
    QCursor cursor;
};

// The Qt side of a Window.
struct Window::Native {
    QWidget* frame = nullptr;       // the top-level widget (the client for a child)
    ClientWidget* client = nullptr; // the client area, showing `surface`
    QMenuBar* bar = nullptr;        // top-level windows with a menu
    QMenuBar* helpBar = nullptr;    // right end of the bar (MF_HELP and after)
    Bitmap* surface = nullptr;
    HMENU menu = nullptr;
    bool enabled = true;
    bool paintQueued = false;
    bool erasePending = false;
    RECT paintArea{0, 0, 0, 0};
    // Drawing over the child windows, as a window without WS_CLIPCHILDREN may: what the window
    // draws where a child lies shows in `overlay`, a widget above the children that is transparent
    // elsewhere (drawing.cpp).
    QWidget* overlay = nullptr;
    QImage overlayImage;         // ARGB32 at the surface's size; opaque: drawn over a child
    unsigned childrenCopied = 0; // drawing.cpp's ChildDrawings when the children were copied in
};

// The client widget: copies the surface to the screen and turns input into messages.
class ClientWidget : public QWidget {
public:
    ClientWidget(HWND owner, QWidget* parent);
    HWND owner;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key like any other

private:
    void queueMouse(UINT message, QMouseEvent* event);
    void queueKey(bool down, QKeyEvent* event);
};

// The frame of a top-level window: a close request becomes WM_CLOSE.
class FrameWidget : public QWidget {
public:
    FrameWidget(HWND owner, QWidget* parent, Qt::WindowFlags flags);
    HWND owner;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Remakes every window's surface at the screen's scale and repaints it (window.cpp).
void RescaleWindowSurfaces();

// Queue entry points for the Qt side (queue.cpp).
void QueueInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT screenPt);
void RemoveQueuedMessages(HWND hwnd); // a window being destroyed
void KillWindowTimers(HWND hwnd);
// Lets Qt turn its pending native events into messages now.
void PumpNativeEvents();
// Dispatches the queued WM_PAINTs of the window and of its shown children (and theirs), in
// queue order.
void DispatchQueuedPaints(HWND top);
// How many DispatchMessage calls are running (0 outside every handler).
int DispatchDepth();

// Windows (window.cpp).
Window* WindowFromWidget(QWidget* widget);
// Deletes the DeleteOnDestroy windows destroyed meanwhile; called once no handler runs.
void DeletePendingWindows();
QWidget* ClientWidgetOf(HWND hwnd); // null when not made
QWidget* FrameWidgetOf(HWND hwnd);

// Menus (menu.cpp): a window's menu bar is refilled from its menu.
void DetachMenu(HMENU menu);
// The QMenus of the popups of the window's bar, made when first needed (a user reaching for
// the bar, a test choosing an item); nothing when they exist.
void MakeMenuPopups(HWND hwnd);
// What F10 does: the bar's first popup opened at its first item, the keys with the bar;
// nothing for a bar without popups or one the user is in already.
void EnterMenuBar(HWND hwnd);

// Translation (translate.cpp): the language the environment asks for, chosen at start.
void UseLanguageOfEnvironment();

// The screen (application.cpp).
int ScreenScale();         // device pixels per logical pixel of every surface
const QFont& ScreenFont(); // DejaVu Sans at the screen font size
int MenuBarHeight();
// Starts `run` on a thread that may run on any processor of the program but the caller's;
// false when no thread could be made.
bool StartThreadElsewhere(void* (*run)(void*), pthread_t* thread);
// A PNG file or resource, read by Qt's built-in decoder. Naming the format and turning
// off detection keeps Qt from loading every image plugin to ask whether it reads PNG.
QImage ReadPng(const QString& path);
QRgb ToQRgb(COLORREF color);
COLORREF FromQRgb(QRgb rgb);

// The memory of window surfaces (surfacememory.cpp). StartSurfaceReserve maps the
// reserve asked for by ReserveSurfaceMemory at the screen's scale and has its pages faulted
// in on another thread; SurfaceImage is a white w x h RGB32 image in it while it has room (an
// ordinary image after that); CloseSurfaceReserve gives back what is left, and the rest
// goes with the last image in it.
void StartSurfaceReserve(int scale);
QImage SurfaceImage(int w, int h);
void CloseSurfaceReserve();

// Surfaces (drawing.cpp).
// Layer-internal: whether a flush should call the test hook (set while repainting).
extern FlushHook CurrentFlushHook; // written by SetFlushHook
extern bool FlushInProgress;       // written by FlushWindow around its repaint
