// What the display's drawing code shares: the greys of frames and plates, and handle
// conversions. The platform's public header declares pens, brushes and bitmaps only as
// incomplete types, so a bitmap handle does not convert to the object handle that
// DeleteObject and GetObject take, nor a stock object back to a brush or pen. Each kind
// derives from the object type alone, so the address is the same.
#pragma once

#include "platform/drawing.h"

// The face of frames, plates and panel bars, and their shadow lines.
inline constexpr COLORREF LightGrey = RGB(192, 192, 192);
inline constexpr COLORREF DarkGrey = RGB(128, 128, 128);

template <class Handle> inline HGDIOBJ GdiHandle(Handle handle) {
    return reinterpret_cast<HGDIOBJ>(handle);
}
inline HBRUSH StockBrush(int index) {
    return reinterpret_cast<HBRUSH>(GetStockObject(index));
}
inline HPEN StockPen(int index) {
    return reinterpret_cast<HPEN>(GetStockObject(index));
}
// Width and height of a bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP bm;
    GetObject(GdiHandle(bitmap), sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}
