// Drawing: device contexts over 32-bit pixel surfaces, pens, brushes, bitmaps, raster
// operations and text in the screen font.
//
// Coordinates are logical pixels. Every window keeps a retained surface at the screen's
// device pixel ratio (rounded to a whole number, the surface's "scale"): one logical
// pixel is scale x scale device pixels, lines and fills cover whole logical pixels, text
// and bitmaps with a @2x variant are drawn at device resolution. A bitmap reports its
// logical size whatever variant is drawn.
//
// Drawing is immediate: ReleaseDC (and EndPaint) puts what was drawn on screen before it
// returns, by a synchronous repaint of the touched area. Raster operations are plain
// loops over the pixels.
#pragma once

#include "platform/types.h"

struct PAINTSTRUCT; // window.h

// Raster operations of BitBlt / PatBlt (P = brush, S = source, D = destination).
enum : DWORD {
    SRCCOPY = 0x00CC0020,     // S
    SRCPAINT = 0x00EE0086,    // S | D
    SRCAND = 0x008800C6,      // S & D
    SRCINVERT = 0x00660046,   // S ^ D
    SRCERASE = 0x00440328,    // S & ~D
    NOTSRCCOPY = 0x00330008,  // ~S
    NOTSRCERASE = 0x001100A6, // ~(S | D)
    MERGEPAINT = 0x00BB0226,  // ~S | D
    PATCOPY = 0x00F00021,     // P
    PATINVERT = 0x005A0049,   // P ^ D
    DSTINVERT = 0x00550009,   // ~D
    BLACKNESS = 0x00000042,   // black
    WHITENESS = 0x00FF0062,   // white
};

// Stock objects (GetStockObject).
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1, // RGB 192, 192, 192
    GRAY_BRUSH = 2,   // RGB 128, 128, 128
    DKGRAY_BRUSH = 3, // RGB 64, 64, 64
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5, // fills nothing
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8, // draws nothing
};

// Pen styles (CreatePen).
enum : int { PS_SOLID = 0, PS_NULL = 5 };

// Text background modes (SetBkMode).
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Device contexts.
HDC GetDC(HWND hwnd); // the window's client surface; null hwnd: the screen (metrics only)
// Shows what was drawn since GetDC on screen at once, then frees the context.
int ReleaseDC(HWND hwnd, HDC hdc);
// A memory context with its own 1 x 1 monochrome bitmap selected; select a bitmap to
// draw into it. Its scale is `hdc`'s (the screen's for null).
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// Paint on a window (from its WM_PAINT): a context whose drawing is shown at EndPaint.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Objects. Handles of stock objects are never deleted (DeleteObject ignores them).
// Pens, brushes and bitmaps are incomplete types outside the layer, so their handles do
// not convert to HGDIOBJ: the typed overloads and stock getters below take and give them.
HGDIOBJ GetStockObject(int index);
HBRUSH GetStockBrush(int index); // WHITE_BRUSH .. NULL_BRUSH
HPEN GetStockPen(int index);     // WHITE_PEN .. NULL_PEN
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// A brush tiled from an 8 x 8 bitmap (a monochrome one uses the context's text and
// background colours). The brush keeps its own copy of the pattern.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// A colour bitmap of the context's scale, black at first.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// A bitmap of the screen's scale from bits: 1 bit per pixel (monochrome; rows padded to
// 16 bits, most significant bit first, 1 = white) or 32 (0x00RRGGBB per pixel). Null
// `bits`: all black (colour) or all white (monochrome).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap from the program's resources (resources/bitmaps/<name>.png, with <name>@2x
// used on a scale-2 screen). A 1-bit or grey black-and-white image is a monochrome
// bitmap (a mask). Null when there is no such resource.
HBITMAP LoadBitmap(const char* name);
// Starts reading the named resources' images on a thread of its own, to be ready when
// LoadBitmap asks for one of them (which waits for the thread then). Images read for
// another scale than LoadBitmap's are read again.
void PreloadBitmaps(const char* const* names, int count);
// The same from an image file on disk (tests, tools).
HBITMAP LoadBitmapFile(const char* path, const char* path2x);
// DeleteObject answers FALSE, deleting nothing, for a stock object and for one still
// selected into a context.
BOOL DeleteObject(HGDIOBJ object);
BOOL DeleteObject(HPEN pen);
BOOL DeleteObject(HBRUSH brush);
BOOL DeleteObject(HBITMAP bitmap);

// Selects an object into the context and answers the one it replaces (a bitmap only
// into a memory context).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HPEN SelectObject(HDC hdc, HPEN pen);
HBRUSH SelectObject(HDC hdc, HBRUSH brush);
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap);

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;  // logical width
    int bmHeight = 0; // logical height
    int bmWidthBytes = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 0; // 1 for a monochrome bitmap, 32 otherwise
};
// Fills `out` (a BITMAP, `size` bytes) for a bitmap; answers the bytes written.
int GetObject(HGDIOBJ object, int size, void* out);
int GetObject(HBITMAP bitmap, int size, void* out);

// Colours and modes of a context; each answers the previous value. Defaults: text
// black, background white, OPAQUE. When a monochrome source is drawn into a colour
// surface, its black pixels take the text colour and its white pixels the background
// colour; a colour source drawn into a monochrome bitmap gives white where it equals
// the background colour and black elsewhere.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
COLORREF GetPixel(HDC hdc, int x, int y); // 0xFFFFFFFF outside the surface
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// A device pixel of the context's surface (scale x scale of them per logical pixel).
COLORREF GetDevicePixel(HDC hdc, int deviceX, int deviceY);
int GetSurfaceScale(HDC hdc);

// The outline in the pen (inside the rectangle: its right and bottom edges are left
// out), the inside filled with the brush.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// Lines through the points in the pen; the last point is left out.
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Fills the rectangle with the brush by the raster operation (PATCOPY, PATINVERT,
// DSTINVERT, BLACKNESS, WHITENESS).
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
// Combines the source area at (xSrc, ySrc) with the destination area at (x, y) by the
// raster operation. Areas outside either surface are clipped.
BOOL BitBlt(HDC hdcDest, int x, int y, int width, int height, HDC hdcSrc, int xSrc, int ySrc,
            DWORD rop);

// Text in the screen font (DejaVu Sans, the same on every machine), its cell's top-left
// at (x, y), on the background colour unless the mode is TRANSPARENT.
BOOL TextOut(HDC hdc, int x, int y, const char* text, int length);
struct TEXTMETRIC {
    int tmHeight = 0; // ascent + descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0; // space the font asks for between lines
    int tmAveCharWidth = 0;    // the width of "x"
    int tmMaxCharWidth = 0;
};
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
BOOL GetTextExtentPoint(HDC hdc, const char* text, int length, SIZE* size);

// Walks the line from (x1, y1) to (x2, y2): calls `proc` for every point from the start
// up to, but not including, the end, one point per step along the longer axis. While
// it runs, each flush to the screen waits until about 3 ms after the previous one, so
// an animation drawn from the callback stays visible (no waiting on the offscreen
// platform).
using LINEDDAPROC = void (*)(int x, int y, LPSTR data);
void LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPSTR data);

// Pacing of LineDDA animations in milliseconds per flush (0: none). Answers the old.
int SetAnimationPacing(int milliseconds);

// Pens, brushes and bitmaps in existence, stock objects included. For tests of leaks.
int GdiObjectCount();

// Test hook: called at the end of every flush of a window surface to the screen with
// the window and the area (logical client coordinates). Null: none.
using FlushHook = void (*)(HWND hwnd, const RECT& area);
void SetFlushHook(FlushHook hook);
