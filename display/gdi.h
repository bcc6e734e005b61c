// What the display's drawing code shares: the greys of frames and plates, the colour of
// an {r, g, b} triple (the square colours' form) and the size of a bitmap.
#pragma once

#include "platform/drawing.h"

// The face of frames, plates and panel bars, and their shadow lines.
inline constexpr COLORREF LightGrey = RGB(192, 192, 192);
inline constexpr COLORREF DarkGrey = RGB(128, 128, 128);

inline COLORREF ColorOf(const BYTE rgb[3]) {
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// Width and height of a bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}
