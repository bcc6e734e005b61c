// Controls: static texts, edit boxes, buttons, scroll bars, list boxes, frames, rules,
// icons and owner-drawn buttons inside a window (a dialog, or a plain window such as a
// help window).
//
// A control is addressed by its window and its id. It reports to its window with
// messages in the queue, never by calling program code from the window system:
//   buttons        WM_COMMAND   wParam id, HIWORD(lParam) BN_CLICKED
//   edit boxes     WM_COMMAND   wParam id, HIWORD(lParam) EN_SETFOCUS / EN_KILLFOCUS /
//                               EN_CHANGE (ask GetDlgItemModified whether the user
//                               changed the text)
//   list boxes     WM_COMMAND   wParam id, HIWORD(lParam) LBN_SELCHANGE / LBN_DBLCLK
//   scroll bars    WM_HSCROLL / WM_VSCROLL   wParam the SB_* code, LOWORD(lParam) the
//                               thumb position (SB_THUMBTRACK, SB_THUMBPOSITION),
//                               HIWORD(lParam) the id. A bar does not move by itself:
//                               the window sets its position (SetDlgItemScrollPos);
//                               only the thumb follows the mouse while it is dragged.
//   owner-drawn    WM_DRAWITEM  wParam id, lParam a DRAWITEMSTRUCT* (sent, valid while
//   buttons                     the handler runs); clicks as for buttons.
// LOWORD(lParam) of WM_COMMAND is the id again. When a scroll bar is made, the window
// is sent WM_CTLCOLOR (wParam 0, LOWORD(lParam) the id, HIWORD(lParam)
// CTLCOLOR_SCROLLBAR); a brush in the answer colours the bar, 0 leaves it plain.
#pragma once

#include "platform/drawing.h"
#include "platform/window.h"

// Command ids of the standard buttons.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

enum class ControlType : BYTE {
    Static,        // text; SS_CENTER / SS_RIGHT; "&x" moves the focus to the next control
    Edit,          // one line of text, or several with ES_MULTILINE
    Button,        // push button
    DefaultButton, // the push button that Return presses
    HScrollBar,
    VScrollBar,
    ListBox,
    GroupBox,  // a sunken frame around a group, with its text (if any) as a title
    Line,      // a dividing rule: horizontal when wider than high, else vertical
    Icon,      // the image named by the text (a resource name, or "#stop" /
               // "#exclamation" for the message box symbols); size from the image
    OwnerDraw, // a button the window draws on WM_DRAWITEM
};

// Control styles (DialogControl::Style).
enum : UINT {
    SS_LEFT = 0x0000,
    SS_CENTER = 0x0001,
    SS_RIGHT = 0x0002,
    ES_MULTILINE = 0x0004,
    ES_READONLY = 0x0800,
    ES_AUTOHSCROLL = 0x0080,
    // WS_DISABLED (window.h): the control starts disabled.
};

// One control: kind, id (-1 for labels and frames nobody addresses), text (a label, a
// button's text with '&' before its mnemonic, an icon's name; null for none), place and
// size, style. In a dialog template the place and size are dialog units; for
// CreateControl they are pixels of the window's client area.
struct DialogControl {
    ControlType Type = ControlType::Static;
    int Id = -1;
    const char* Text = nullptr;
    int X = 0, Y = 0, W = 0, H = 0;
    UINT Style = 0;
};

// Makes a control in the client area of `parent`, which must be made (Create) already.
// Texts are shown translated (tr). Answers FALSE when the window is not made.
BOOL CreateControl(HWND parent, const DialogControl& control);

// Where a control is, in pixels of its window's client area; FALSE when there is none.
BOOL GetDlgItemRect(HWND parent, int id, RECT* rect);

// The window of an owner-drawn control (to InvalidateRect it), else null: the other
// controls are addressed by their window and id only.
HWND GetDlgItem(HWND parent, int id);

// Text of a static, edit, button or group box. Setting an edit box's text clears its
// modified flag. GetDlgItemText copies at most size - 1 characters and answers how many.
void SetDlgItemText(HWND parent, int id, const char* text);
int GetDlgItemText(HWND parent, int id, char* out, int size);

// The text as a number. Set: decimal, signed when `isSigned`. Get: blanks around the
// number are allowed, a sign only when `isSigned`; `*translated` (when not null) is
// FALSE and the answer 0 when the text is empty, holds anything else, or is out of
// range of a 16-bit number (-32768..32767 signed, 0..65535 unsigned).
void SetDlgItemInt(HWND parent, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND parent, int id, BOOL* translated, BOOL isSigned);

// Edit boxes: the flag the user's typing sets; selecting characters [start, end) (an
// end of -1 or past the text: to the end), as EM_SETSEL.
BOOL GetDlgItemModified(HWND parent, int id);
void SetDlgItemModified(HWND parent, int id, BOOL modified);
void SelectDlgItemText(HWND parent, int id, int start, int end);

// Edit-box messages for SendDlgItemMessage, by the names the dialogs above send them.
enum : UINT {
    EM_GETSEL = 0x00B0,    // answers MAKELONG(start, end) of the selection (the caret twice)
    EM_SETSEL = 0x00B1,    // wParam start, lParam end
    EM_GETMODIFY = 0x00B8, // answers the modified flag
    EM_SETMODIFY = 0x00B9, // wParam the new flag
};
// Runs one of the EM_* requests above on control `id`; answers its result (0 for an
// unknown request or control).
LRESULT SendDlgItemMessage(HWND parent, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Keyboard focus on a control (WM_NEXTDLGCTL to a dialog with wParam the id and lParam
// TRUE does the same); the id of the control of `parent` that has the focus, 0 when
// none has.
void SetDlgItemFocus(HWND parent, int id);
int GetDlgItemFocus(HWND parent);

// Scroll bars: range and thumb position, redrawn at once when `redraw`. SetDlgItemScrollPos
// answers the previous position; positions are kept inside the range.
void SetDlgItemScrollRange(HWND parent, int id, int minimum, int maximum, BOOL redraw);
int SetDlgItemScrollPos(HWND parent, int id, int position, BOOL redraw);
int GetDlgItemScrollPos(HWND parent, int id);

// List boxes: entries in the order added; the selection is an index or -1.
int ListBoxAddString(HWND parent, int id, const char* text); // answers its index
void ListBoxClear(HWND parent, int id);
int ListBoxCount(HWND parent, int id);
void ListBoxSetSelection(HWND parent, int id, int index);
int ListBoxGetSelection(HWND parent, int id);
// Copies entry `index` (at most size - 1 characters); answers its length, -1 for none.
int ListBoxGetText(HWND parent, int id, int index, char* out, int size);

// WM_DRAWITEM.
enum : UINT { ODT_BUTTON = 4 };
enum : UINT { ODA_DRAWENTIRE = 0x0001 }; // the only action: the whole control is drawn
struct DRAWITEMSTRUCT {
    UINT CtlType = ODT_BUTTON;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    HWND hwndItem = nullptr; // the control's window
    HDC hDC = nullptr;       // a context on the control, 0,0 its top-left
    RECT rcItem;             // the whole control
};
