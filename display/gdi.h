// Handle conversions the drawing code needs: the layer's public header declares pens,
// brushes and bitmaps only as incomplete types, so a bitmap handle does not convert to
// the object handle that DeleteObject and GetObject take, nor a stock object back to a
// brush or pen. Each kind derives from the object type alone, so the address is the same.
#pragma once

#include "platform/drawing.h"

template <class Handle> inline HGDIOBJ GdiHandle(Handle handle) {
    return reinterpret_cast<HGDIOBJ>(handle);
}
inline HBRUSH StockBrush(int index) {
    return reinterpret_cast<HBRUSH>(GetStockObject(index));
}
inline HPEN StockPen(int index) {
    return reinterpret_cast<HPEN>(GetStockObject(index));
}
