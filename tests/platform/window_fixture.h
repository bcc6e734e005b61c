// Windows for the platform tests: they record the messages that reach them.
#pragma once

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/simulate.h"
#include "platform/window.h"

#include <vector>

// A top-level (or, with a parent, child) window that keeps every message reaching its
// default handling, i.e. every message its response table does not take.
class RecordingWindow : public Window {
public:
    RecordingWindow(Window* parent, const char* title, int x = 10, int y = 10, int w = 120,
                    int h = 80)
        : Window(parent, title) {
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
    }
    LRESULT DefWindowProc(MSG& msg) override {
        if (msg.message != WM_PAINT && msg.message != WM_ERASEBKGND) received.push_back(msg);
        return Window::DefWindowProc(msg);
    }
    int Count(UINT message) const {
        int n = 0;
        for (const MSG& m : received) n += m.message == message;
        return n;
    }
    std::vector<MSG> received;
};

// Lets Qt deliver what is pending, then dispatches every queued message. Answers how
// many were dispatched.
inline int DispatchAll() {
    ProcessPendingEvents();
    MSG msg;
    int n = 0;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&msg);
        ++n;
    }
    return n;
}

// Empties the queue without dispatching.
inline void DiscardQueue() {
    ProcessPendingEvents();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// The messages waiting for `hwnd`, in order, taken out of the queue.
inline std::vector<UINT> TakeQueued(HWND hwnd) {
    ProcessPendingEvents();
    std::vector<UINT> numbers;
    MSG msg;
    while (PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE)) numbers.push_back(msg.message);
    return numbers;
}
