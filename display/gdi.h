// What the display's drawing code shares: the greys of frames and plates and the size
// of a bitmap.
#pragma once

#include "platform/drawing.h"

// The face of frames, plates and panel bars, and their shadow lines.
inline constexpr COLORREF LightGrey = RGB(192, 192, 192);
inline constexpr COLORREF DarkGrey = RGB(128, 128, 128);

// Width and height of a bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}
