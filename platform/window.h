// Windows: objects that receive messages through their response tables and own a
// retained pixel surface (their picture on screen, drawn through drawing.h).
//
// A program window derives from Window, fills `Attr` in its constructor, binds its
// handlers in a response table (OnMessage / OnCommand) and overrides the virtuals it
// needs (SetupWindow, Paint, CanClose, GetWindowClass). Create() makes the window, then
// the children that were constructed with it as parent, then calls SetupWindow().
//
// Handles: an HWND is the Window object itself. Messages to a window that has been
// destroyed are dropped; IsWindow tells whether a handle is alive.
#pragma once

#include "platform/messages.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// Window styles (WindowAttributes::Style).
enum : DWORD {
    WS_OVERLAPPED = 0x00000000,
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_CLIPCHILDREN = 0x02000000, // drawing on the window leaves its children alone
    WS_CAPTION = 0x00C00000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
};

// ShowWindow commands.
enum : int { SW_HIDE = 0, SW_SHOWMINIMIZED = 2, SW_SHOW = 5 };

// GetSystemMetrics indexes. Caption and frame are drawn by the desktop's window manager
// outside our windows, so SM_CYCAPTION and the borders are 0; SM_CYMENU is the height of
// our menu bar in the screen font. A top-level window's client area is therefore its
// attribute size less the menu bar.
enum : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CYCAPTION = 4,
    SM_CYMENU = 15,
};
int GetSystemMetrics(int index);

// Where and how a window is made. For a child, X and Y are in its parent's client
// coordinates and W x H is its client size; for a top-level window X, Y are screen
// coordinates and W x H its size including the menu bar.
struct WindowAttributes {
    std::string Title;
    DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    int X = 0, Y = 0, W = 100, H = 100;
    HMENU Menu = nullptr; // menu bar of a top-level window
    int Id = 0;           // child window id
};

// What windows of one class share: the cursor shown over them, the brush their
// background is erased with (null: not erased), the icon's resource name.
struct WindowClass {
    HCURSOR Cursor = nullptr; // null: no cursor of its own (the arrow until SetCursor)
    HBRUSH Background = nullptr;
    std::string Icon;
};

// Handed to Paint: the area to repaint (client coordinates) and whether the background
// has been erased.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

class Window {
public:
    Window(Window* parent, const char* title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes the window (and its children made with AutoCreate), then SetupWindow().
    // A window with WS_VISIBLE is shown. Answers FALSE when the parent is not made.
    BOOL Create();
    // Closes the way the user does: asks CanClose, destroys when it agrees.
    void CloseWindow();
    // Destroys the window and its children at once (WM_DESTROY to each), without asking.
    void Destroy();

    // The virtuals a program window overrides.
    virtual void GetWindowClass(WindowClass& wc);
    virtual void SetupWindow() {}
    virtual void Paint(HDC hdc, PAINTSTRUCT& ps);
    virtual BOOL CanClose() { return TRUE; }

    // Runs the response table for the message; what it does not handle goes to
    // DefWindowProc. Answers the handler's result.
    LRESULT HandleMessage(MSG& msg);
    // The default handling: WM_PAINT paints, WM_ERASEBKGND fills with the class
    // background, WM_CLOSE closes (Alt+F4 on a top-level window sends it), WM_COMMAND
    // goes to DefCommandProc.
    virtual LRESULT DefWindowProc(MSG& msg);
    // Runs the command table for LOWORD(wParam) of a WM_COMMAND; the exit command
    // CM_EXIT closes the window when nothing else handles it.
    LRESULT DefCommandProc(MSG& msg);

    HWND HWindow() { return this; }
    Window* Parent() const { return parent_; }
    const std::vector<Window*>& Children() const { return children_; }
    BOOL IsCreated() const { return native_ != nullptr; }

    WindowAttributes Attr;
    BOOL AutoCreate = TRUE;       // made by its parent's Create()
    BOOL QuitOnDestroy = FALSE;   // PostQuitMessage(0) when destroyed (the main window)
    BOOL DeleteOnDestroy = FALSE; // delete the object once its destroying handler returns

    // The window's class record (filled by GetWindowClass at Create).
    WindowClass& Class() { return class_; }

    // Layer-internal: the native side of the window.
    struct Native;
    Native* NativeSide() const { return native_; }

protected:
    using Handler = std::function<LRESULT(MSG&)>;

    // Response table entries: a message number, or a command / control id (WM_COMMAND
    // with that LOWORD(wParam)), bound to a member function.
    template <class W> void OnMessage(UINT message, void (W::*fn)(MSG&)) {
        messageTable_[message] = [this, fn](MSG& m) -> LRESULT {
            (static_cast<W*>(this)->*fn)(m);
            return 0;
        };
    }
    template <class W> void OnMessage(UINT message, LRESULT (W::*fn)(MSG&)) {
        messageTable_[message] = [this, fn](MSG& m) { return (static_cast<W*>(this)->*fn)(m); };
    }
    template <class W> void OnCommand(UINT id, void (W::*fn)(MSG&)) {
        commandTable_[id] = [this, fn](MSG& m) -> LRESULT {
            (static_cast<W*>(this)->*fn)(m);
            return 0;
        };
    }

private:
    void DestroyNative(bool notify);

    Window* parent_;
    std::vector<Window*> children_;
    std::unordered_map<UINT, Handler> messageTable_;
    std::unordered_map<UINT, Handler> commandTable_;
    WindowClass class_;
    Native* native_ = nullptr;
};

// The exit command: closes the window that receives it (through CanClose).
inline constexpr UINT CM_EXIT = 24340;

// Handles of windows.
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmdShow); // answers whether it was visible before
BOOL IsWindowVisible(HWND hwnd);
HWND GetParent(HWND hwnd);
void SetWindowText(HWND hwnd, const char* text); // a top-level window's caption
int GetWindowText(HWND hwnd, char* out, int size);
void GetClientRect(HWND hwnd, RECT* rect);

// Input. A disabled window gets no mouse or key messages (a modal dialog disables the
// other windows this way). Answers whether it was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND GetActiveWindow(); // the top-level window that has the focus, else null

// Mouse capture: while set, all mouse messages go to `hwnd` in its client coordinates,
// also when the pointer is outside it. Answers the previous capture window.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Mouse position in screen coordinates: while a mouse message is being dispatched, the
// point of that message; otherwise the last point seen.
BOOL GetCursorPos(POINT* pt);
BOOL ScreenToClient(HWND hwnd, POINT* pt);
BOOL ClientToScreen(HWND hwnd, POINT* pt);

// Marks an area of the client (all of it when `rect` is null) for repainting: queues
// one WM_PAINT for the window (at most one waits at a time; the areas are joined).
// `erase`: the background is erased with the class brush before Paint.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// Dispatches the window's waiting WM_PAINT at once, if there is one.
void UpdateWindow(HWND hwnd);

// Cursors. "Hand" is loaded from the program's resources (with its hot spot); the
// stock IDC_ARROW and IDC_WAIT are the desktop's. CURSOR_NONE hides the pointer.
HCURSOR LoadCursor(const char* name);
extern const char* const IDC_ARROW;
extern const char* const IDC_WAIT;
inline constexpr HCURSOR CURSOR_NONE = nullptr;
// Shows `cursor` at once (over our windows) and answers the one shown before. The
// class cursor of the window under the pointer takes over again at the next mouse move
// when it is not null.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The class cursor of the window (GCW_HCURSOR); answers the previous one.
HCURSOR SetClassCursor(HWND hwnd, HCURSOR cursor);
HCURSOR GetClassCursor(HWND hwnd);
