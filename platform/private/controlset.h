// Inside the window layer: the Qt widgets behind the controls of a window.
// Only platform/*.cpp include this header.
#pragma once

#include "platform/controls.h"

#include <vector>

class QWidget;

struct ControlRecord {
    int id;
    ControlType type;
    QWidget* widget; // for an owner-drawn control, the client widget of its window
};

// The controls of `parent` in the order they were made (the tab order).
std::vector<ControlRecord> ControlsOf(HWND parent);

// The control `id` of `parent`; false when there is none.
bool FindControl(HWND parent, int id, ControlRecord* out);

// Whether a control of this kind takes the keyboard focus (and so Tab stops at it).
bool TakesFocus(const ControlRecord& control);
