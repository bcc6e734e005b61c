// Acting on controls as the user does (tests).
#include "platform/dialogdriver.h"
#include "platform/private/controlset.h"
#include "platform/private/native.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Null when the control is not found. qobject_cast turns null into null, so callers can cast the
// answer first and test once.
QWidget* Control(HWND parent, int id) {
    ControlRecord c;
    return FindControl(parent, id, &c) ? c.widget : nullptr;
}

// The focus moves only inside the active window, so the control's window is made
// active first, as the user's click would.
void FocusAsUser(QWidget* w) {
    if (QWidget* window = w->window(); !window->isActiveWindow()) {
        window->activateWindow();
        // Activation arrives as an event, so it is let in before the focus is asked for.
        QApplication::processEvents();
    }
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

} // namespace

// A button that is a window of its own gets posted mouse messages, which take effect only once a
// message loop dispatches them (ProcessPendingMessages). Otherwise the Qt button is clicked at
// once; click() does nothing on a disabled one.
void ClickDlgItem(HWND parent, int id) {
    if (HWND button = GetDlgItem(parent, id)) {
        PostMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
        PostMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(Control(parent, id))) button->click();
}

void TypeDlgItemText(HWND parent, int id, const char* text) {
    QWidget* w = Control(parent, id);
    if (!w) return;
    FocusAsUser(w);
    // Null text counts as empty: inserting it over the selection clears the field.
    QString typed = QString::fromUtf8(text ? text : "");
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->selectAll();
        line->insert(typed); // as typing does: the modified flag is set
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->selectAll();
        // setPlainText would reset the modified flag; inserting over the selection sets it.
        plain->insertPlainText(typed);
    }
}

void ScrollDlgItem(HWND parent, int id, int code, int position) {
    auto* bar = qobject_cast<QScrollBar*>(Control(parent, id));
    if (!bar) return;
    switch (code) {
        case SB_LINEUP: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case SB_LINEDOWN: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case SB_PAGEUP: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case SB_PAGEDOWN: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case SB_TOP: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case SB_BOTTOM: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The bar must be down first, as sliderMoved is emitted only then. After SB_THUMBTRACK
            // it stays down, so a later SB_THUMBPOSITION ends the same drag.
            bar->setSliderDown(true);
            bar->setSliderPosition(position);
            if (code == SB_THUMBPOSITION) bar->setSliderDown(false);
            break;
        default: break;
    }
}

void ClickListItem(HWND parent, int id, int index) {
    auto* list = qobject_cast<QListWidget*>(Control(parent, id));
    if (!list || index < 0 || index >= list->count()) return;
    FocusAsUser(list);
    list->setCurrentRow(index);
}

void DoubleClickListItem(HWND parent, int id, int index) {
    ClickListItem(parent, id, index);
    // Looked up again, since the click processed events whose handlers may have changed the list.
    // item() answers null for an index out of range.
    if (auto* list = qobject_cast<QListWidget*>(Control(parent, id)); list && list->item(index))
        emit list->itemDoubleClicked(list->item(index));
}

void ProcessPendingMessages() {
    MSG msg;
    for (;;) {
        QApplication::processEvents();
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            QApplication::processEvents();
            // The events just processed may have queued messages after the empty peek.
            if (QueuedMessageCount() == 0) return;
            continue;
        }
        if (msg.message == WM_QUIT) { // for the program's loop, not for this one
            // PM_REMOVE took the message off the queue, so it is posted again with its exit code.
            // Staying in the loop would only fetch it again.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        DispatchMessage(&msg);
    }
}
