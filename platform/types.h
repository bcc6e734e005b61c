// Basic types of the window layer: integers, points, rectangles, colours and handles.
//
// The names (BOOL, RECT, COLORREF, HWND, ...) are those the window code above the layer
// is written against, so that code needs no second vocabulary. Handles are plain
// pointers to the layer's own objects; a null handle is "none".
#pragma once

#include <cstdint>

using BOOL = int; // 1 (TRUE) for yes or success, 0 (FALSE) for no or failure
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using LPSTR = char*;
using LPCSTR = const char*;
using WPARAM = uintptr_t; // first message parameter
using LPARAM = intptr_t;  // second message parameter
using LRESULT = intptr_t; // answer of a message handler

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(uintptr_t value) {
    return WORD(value & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t value) {
    return WORD((value >> 16) & 0xFFFF);
}
constexpr LONG MAKELONG(WORD low, WORD high) {
    return LONG(DWORD(low) | (DWORD(high) << 16));
}
constexpr LPARAM MAKELPARAM(int low, int high) {
    return MAKELONG(WORD(low), WORD(high));
}
// Signed coordinates packed into a mouse message's lParam (they may be negative while
// the mouse is captured and outside the window).
constexpr int GET_X_LPARAM(LPARAM lParam) {
    return int16_t(LOWORD(uintptr_t(lParam)));
}
constexpr int GET_Y_LPARAM(LPARAM lParam) {
    return int16_t(HIWORD(uintptr_t(lParam)));
}

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

// A rectangle whose left and top edges belong to it and whose right and bottom edges
// do not: it covers right - left columns and bottom - top rows.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// TRUE when `pt` lies in `rect`: left and top inclusive, right and bottom exclusive.
inline BOOL PtInRect(const RECT* rect, POINT pt) {
    return pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top && pt.y < rect->bottom;
}
inline void SetRect(RECT* rect, int left, int top, int right, int bottom) {
    *rect = RECT{left, top, right, bottom};
}
inline BOOL IsRectEmpty(const RECT* rect) {
    return rect->right <= rect->left || rect->bottom <= rect->top;
}

// A colour: red in bits 0-7, green in 8-15, blue in 16-23.
using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color) {
    return BYTE(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color) {
    return BYTE((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color) {
    return BYTE((color >> 16) & 0xFF);
}

// Objects behind the handles (defined in window.h, drawing.h, menu.h, messages.h).
class Window;
class DeviceContext;
class GdiObject;
class Bitmap;
class Brush;
class Pen;
class Menu;
class Cursor;
struct AcceleratorTable;

using HWND = Window*;
using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HBITMAP = Bitmap*;
using HBRUSH = Brush*;
using HPEN = Pen*;
using HMENU = Menu*;
using HCURSOR = Cursor*;
using HACCEL = const AcceleratorTable*;
