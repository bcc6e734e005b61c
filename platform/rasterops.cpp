// Raster operations, lines, rectangles and text: plain loops over 32-bit pixels.
//
// A logical pixel is scale x scale device pixels. Every operation clips to its
// surfaces and records what it touched on a window context, for the flush at release.
#include "platform/drawing.h"
#include "platform/private/native.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

static constexpr QRgb Black = 0xFF000000u;
static constexpr QRgb White = 0xFFFFFFFFu;

static inline bool IsBlack(QRgb p) {
    return (p & 0x00FFFFFFu) == 0;
}

// A colour as a monochrome surface stores it.
static inline QRgb ToMono(QRgb colour) {
    return qGray(colour) >= 128 ? White : Black;
}

static void MarkDirty(HDC dc, int left, int top, int right, int bottom) {
    if (dc->kind != DeviceContext::Kind::Window || right <= left || bottom <= top) return;
    RECT& d = dc->dirty;
    if (IsRectEmpty(&d)) {
        d = RECT{left, top, right, bottom};
        return;
    }
    d = RECT{std::min(d.left, left), std::min(d.top, top), std::max(d.right, right),
             std::max(d.bottom, bottom)};
}

// Clips a logical rectangle to the context's surface; false when nothing is left.
static bool ClipToTarget(HDC dc, int& left, int& top, int& right, int& bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, dc->target->width);
    bottom = std::min(bottom, dc->target->height);
    return left < right && top < bottom;
}

// Fills a logical rectangle with one colour (pens, text backgrounds).
static void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    if (!ClipToTarget(dc, left, top, right, bottom)) return;
    Bitmap* t = dc->target;
    QRgb c = t->mono ? ToMono(ToQRgb(color)) : ToQRgb(color);
    int s = t->scale;
    for (int y = top * s; y < bottom * s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(t->image.scanLine(y));
        std::fill(row + left * s, row + right * s, c);
    }
    MarkDirty(dc, left, top, right, bottom);
}

// The 8 ternary terms of a raster operation code, evaluated on whole words: bit
// p*4 + s*2 + d of `code` gives the result for brush bit p, source bit s, screen bit d.
static inline QRgb Rop3(unsigned code, QRgb p, QRgb s, QRgb d) {
    QRgb r = 0;
    if (code & 0x01) r |= ~p & ~s & ~d;
    if (code & 0x02) r |= ~p & ~s & d;
    if (code & 0x04) r |= ~p & s & ~d;
    if (code & 0x08) r |= ~p & s & d;
    if (code & 0x10) r |= p & ~s & ~d;
    if (code & 0x20) r |= p & ~s & d;
    if (code & 0x40) r |= p & s & ~d;
    if (code & 0x80) r |= p & s & d;
    return r;
}

namespace {
// One blit, in device pixels, after clipping.
struct Blit {
    Bitmap* dst;
    int dx, dy, w, h; // device rectangle on dst
    const Bitmap* src;
    int sx, sy; // device position on src (at dst's scale)
    const Brush* brush;
    QRgb text, bk; // context colours (for monochrome conversions)
};
} // namespace

// How the destination sees a source pixel: a monochrome source in a colour surface
// takes the text colour for black and the background colour for white; a colour source
// in a monochrome surface is white where it equals the background colour.
enum class SourceMode { AsIs, MonoToColour, ColourToMono };

static inline QRgb SeenSource(const Blit& b, SourceMode mode, QRgb p) {
    switch (mode) {
        case SourceMode::AsIs: return p;
        case SourceMode::MonoToColour: return IsBlack(p) ? b.text : b.bk;
        case SourceMode::ColourToMono:
            return (p & 0x00FFFFFFu) == (b.bk & 0x00FFFFFFu) ? White : Black;
    }
    return p;
}

// A pattern pixel as the destination sees it: a monochrome pattern in the context's
// text (black) and background (white) colours.
static inline QRgb SeenPattern(const Blit& b, bool monoPattern, QRgb c) {
    if (monoPattern) c = IsBlack(c) ? b.text : b.bk;
    return b.dst->mono ? ToMono(c) : c;
}

// The loop of a source operation between surfaces of one scale onto a colour surface (a
// piece and its mask on the board): the source's mode fixed, nothing to convert back.
template <SourceMode Mode, class Op> static void RunOnColour(const Blit& b, Op op) {
    for (int y = 0; y < b.h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(b.dst->image.scanLine(b.dy + y)) + b.dx;
        const auto* srcRow =
            reinterpret_cast<const QRgb*>(b.src->image.constScanLine(b.sy + y)) + b.sx;
        for (int x = 0; x < b.w; ++x)
            row[x] = op(QRgb(0), SeenSource(b, Mode, srcRow[x]), row[x]) | 0xFF000000u;
    }
}

// The loop of every raster operation. Rows of the source and the brush pattern are
// looked up once per row; a source of another scale is sampled by whole pixels.
template <bool UsesSource, bool UsesBrush, class Op> static void Run(const Blit& b, Op op) {
    const bool monoDst = b.dst->mono;
    const Bitmap* src = b.src;
    const bool sameScale = !src || src->scale == b.dst->scale;
    SourceMode mode = SourceMode::AsIs;
    if (src && src->mono && !monoDst) mode = SourceMode::MonoToColour;
    if (src && !src->mono && monoDst) mode = SourceMode::ColourToMono;
    if constexpr (UsesSource && !UsesBrush) {
        if (sameScale && !monoDst) {
            if (mode == SourceMode::MonoToColour)
                return RunOnColour<SourceMode::MonoToColour>(b, op);
            return RunOnColour<SourceMode::AsIs>(b, op);
        }
    }
    const Brush* brush = b.brush && !b.brush->null ? b.brush : nullptr;
    const bool pattern = UsesBrush && brush && brush->pattern;
    QRgb solid = brush && !brush->pattern ? ToQRgb(brush->color) : White;
    if (monoDst) solid = ToMono(solid);
    // A pattern made before the program's scale changed is brought to this surface's.
    QImage rescaled;
    const QImage* pat = pattern ? &brush->patternImage : nullptr;
    if (pat && pat->width() != 8 * b.dst->scale) {
        rescaled = pat->scaled(8 * b.dst->scale, 8 * b.dst->scale);
        pat = &rescaled;
    }
    for (int y = 0; y < b.h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(b.dst->image.scanLine(b.dy + y)) + b.dx;
        const QRgb* srcRow = nullptr;
        if (UsesSource) {
            int sy = sameScale ? b.sy + y : (b.sy + y) * src->scale / b.dst->scale;
            srcRow = reinterpret_cast<const QRgb*>(src->image.constScanLine(sy));
        }
        const QRgb* patRow = nullptr;
        int patWidth = 1;
        if (pattern) {
            patRow = reinterpret_cast<const QRgb*>(pat->constScanLine((b.dy + y) % pat->height()));
            patWidth = pat->width();
        }
        for (int x = 0; x < b.w; ++x) {
            QRgb s = 0, p = 0;
            if (UsesSource) {
                int sx = sameScale ? b.sx + x : (b.sx + x) * src->scale / b.dst->scale;
                s = SeenSource(b, mode, srcRow[sx]);
            }
            if (UsesBrush)
                p = pattern ? SeenPattern(b, brush->monoPattern, patRow[(b.dx + x) % patWidth])
                            : solid;
            QRgb r = op(p, s, row[x]) | 0xFF000000u;
            row[x] = monoDst ? (IsBlack(r) ? Black : ToMono(r)) : r;
        }
    }
}

// A plain copy between surfaces of one kind and scale: whole rows at once.
static bool CopyRows(const Blit& b) {
    if (b.src->scale != b.dst->scale || b.src->mono != b.dst->mono) return false;
    for (int y = 0; y < b.h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(b.src->image.constScanLine(b.sy + y));
        auto* to = reinterpret_cast<QRgb*>(b.dst->image.scanLine(b.dy + y));
        std::memcpy(to + b.dx, from + b.sx, size_t(b.w) * sizeof(QRgb));
    }
    return true;
}

// A fill with the brush alone (PATCOPY) repeats every row of the brush's period: those rows
// are drawn as any operation draws them, the rest copied from the rows a period above.
static void FillWithBrush(const Blit& b) {
    const bool pattern = b.brush && !b.brush->null && b.brush->pattern;
    const int period = pattern ? 8 * b.dst->scale : 1;
    Blit first = b;
    first.h = std::min(b.h, period);
    Run<false, true>(first, [](QRgb p, QRgb, QRgb) { return p; });
    for (int y = first.h; y < b.h; ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(b.dst->image.constScanLine(b.dy + y - period));
        auto* to = reinterpret_cast<QRgb*>(b.dst->image.scanLine(b.dy + y));
        std::memcpy(to + b.dx, from + b.dx, size_t(b.w) * sizeof(QRgb));
    }
}

static void Execute(const Blit& b, DWORD rop) {
    unsigned code = (rop >> 16) & 0xFF;
    switch (code) {
        case 0xCC:
            if (!CopyRows(b)) Run<true, false>(b, [](QRgb, QRgb s, QRgb) { return s; });
            return;
        case 0x88: Run<true, false>(b, [](QRgb, QRgb s, QRgb d) { return s & d; }); return;
        case 0x66: Run<true, false>(b, [](QRgb, QRgb s, QRgb d) { return s ^ d; }); return;
        case 0x44: Run<true, false>(b, [](QRgb, QRgb s, QRgb d) { return s & ~d; }); return;
        case 0x11: Run<true, false>(b, [](QRgb, QRgb s, QRgb d) { return ~(s | d); }); return;
        case 0xEE: Run<true, false>(b, [](QRgb, QRgb s, QRgb d) { return s | d; }); return;
        case 0x33: Run<true, false>(b, [](QRgb, QRgb s, QRgb) { return ~s; }); return;
        case 0xF0: FillWithBrush(b); return;
        case 0x5A: Run<false, true>(b, [](QRgb p, QRgb, QRgb d) { return p ^ d; }); return;
        case 0x55: Run<false, false>(b, [](QRgb, QRgb, QRgb d) { return ~d; }); return;
        case 0x00: Run<false, false>(b, [](QRgb, QRgb, QRgb) { return QRgb(0); }); return;
        case 0xFF: Run<false, false>(b, [](QRgb, QRgb, QRgb) { return White; }); return;
        default:
            Run<true, true>(b, [code](QRgb p, QRgb s, QRgb d) { return Rop3(code, p, s, d); });
            return;
    }
}

static bool RopUsesSource(DWORD rop) {
    unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 2) ^ code) & 0x33;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    if (!hdc || RopUsesSource(rop)) return FALSE;
    int left = x, top = y, right = x + width, bottom = y + height;
    if (!ClipToTarget(hdc, left, top, right, bottom)) return TRUE;
    int s = hdc->target->scale;
    Blit b{hdc->target, left * s, top * s,    (right - left) * s,     (bottom - top) * s,  nullptr,
           0,           0,        hdc->brush, ToQRgb(hdc->textColor), ToQRgb(hdc->bkColor)};
    Execute(b, rop);
    MarkDirty(hdc, left, top, right, bottom);
    return TRUE;
}

BOOL BitBlt(HDC hdcDest, int x, int y, int width, int height, HDC hdcSrc, int xSrc, int ySrc,
            DWORD rop) {
    if (!hdcDest) return FALSE;
    if (!RopUsesSource(rop)) return PatBlt(hdcDest, x, y, width, height, rop);
    if (!hdcSrc) return FALSE;
    const Bitmap* src = hdcSrc->target;
    // Clip the area against both surfaces, moving source and destination together.
    int left = std::max({x, 0, x - xSrc});
    int top = std::max({y, 0, y - ySrc});
    int right = std::min({x + width, hdcDest->target->width, x - xSrc + src->width});
    int bottom = std::min({y + height, hdcDest->target->height, y - ySrc + src->height});
    if (left >= right || top >= bottom) return TRUE;
    int s = hdcDest->target->scale;
    int sx = (xSrc + left - x) * s, sy = (ySrc + top - y) * s;
    // Within one surface the source is read as it was before the blit, also where the
    // two areas overlap: from a copy of it.
    std::optional<Bitmap> before;
    if (src == hdcDest->target) {
        before.emplace(right - left, bottom - top, s, src->mono);
        before->image = src->image.copy(sx, sy, (right - left) * s, (bottom - top) * s);
        src = &*before;
        sx = sy = 0;
    }
    Blit b{hdcDest->target,
           left * s,
           top * s,
           (right - left) * s,
           (bottom - top) * s,
           src,
           sx,
           sy,
           hdcDest->brush,
           ToQRgb(hdcDest->textColor),
           ToQRgb(hdcDest->bkColor)};
    Execute(b, rop);
    MarkDirty(hdcDest, left, top, right, bottom);
    return TRUE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    if (!hdc || x < 0 || y < 0 || x >= hdc->target->width || y >= hdc->target->height)
        return 0xFFFFFFFFu;
    int s = hdc->target->scale;
    return FromQRgb(reinterpret_cast<const QRgb*>(hdc->target->image.constScanLine(y * s))[x * s]);
}

COLORREF GetDevicePixel(HDC hdc, int deviceX, int deviceY) {
    if (!hdc) return 0xFFFFFFFFu;
    const QImage& image = hdc->target->image;
    if (deviceX < 0 || deviceY < 0 || deviceX >= image.width() || deviceY >= image.height())
        return 0xFFFFFFFFu;
    return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(deviceY))[deviceX]);
}

int GetSurfaceScale(HDC hdc) {
    return hdc ? hdc->target->scale : 1;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    COLORREF previous = GetPixel(hdc, x, y);
    if (previous == 0xFFFFFFFFu) return previous;
    FillSolid(hdc, x, y, x + 1, y + 1, color);
    return previous;
}

static bool PenDraws(HDC dc) {
    return dc->pen && dc->pen->style != PS_NULL;
}

// A pen dot: width x width logical pixels from (x, y).
static void PenDot(HDC dc, int x, int y) {
    int w = dc->pen->width;
    FillSolid(dc, x, y, x + w, y + w, dc->pen->color);
}

// The points of the line from (x1, y1) towards (x2, y2), the end point left out. The dots
// of a level or upright line (every frame's) make one rectangle, filled at once.
static void PenLine(HDC dc, int x1, int y1, int x2, int y2) {
    const int w = dc->pen->width;
    if ((x1 == x2) != (y1 == y2)) {
        const int left = x1 <= x2 ? x1 : x2 + 1, right = x1 <= x2 ? std::max(x2 - 1, x1) : x1;
        const int top = y1 <= y2 ? y1 : y2 + 1, bottom = y1 <= y2 ? std::max(y2 - 1, y1) : y1;
        FillSolid(dc, left, top, right + w, bottom + w, dc->pen->color);
        return;
    }
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        PenDot(dc, x, y);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    if (!hdc || count < 2) return FALSE;
    if (PenDraws(hdc))
        for (int i = 1; i < count; ++i)
            PenLine(hdc, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    if (!hdc) return FALSE;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    bool pen = PenDraws(hdc);
    // Without a pen the filled area is one pixel smaller, as the outline would have
    // covered the right and bottom edges.
    int w = pen ? hdc->pen->width : 0;
    if (hdc->brush && !hdc->brush->null) {
        int fillRight = pen ? right - w : right - 1;
        int fillBottom = pen ? bottom - w : bottom - 1;
        PatBlt(hdc, left + w, top + w, fillRight - left - w, fillBottom - top - w, PATCOPY);
    }
    if (pen) {
        COLORREF c = hdc->pen->color;
        FillSolid(hdc, left, top, right, top + w, c);       // top
        FillSolid(hdc, left, bottom - w, right, bottom, c); // bottom
        FillSolid(hdc, left, top, left + w, bottom, c);     // left
        FillSolid(hdc, right - w, top, right, bottom, c);   // right
    }
    return TRUE;
}

// Text in the screen font.

BOOL TextOut(HDC hdc, int x, int y, const char* text, int length) {
    if (!hdc || !text) return FALSE;
    QString str = QString::fromUtf8(text, length);
    QFontMetrics metrics(ScreenFont());
    int width = metrics.horizontalAdvance(str);
    int height = metrics.height();
    if (hdc->bkMode == OPAQUE) FillSolid(hdc, x, y, x + width, y + height, hdc->bkColor);
    QPainter painter(&hdc->target->image);
    painter.setFont(ScreenFont());
    painter.setPen(QColor(ToQRgb(hdc->textColor)));
    painter.drawText(QPointF(x, y + metrics.ascent()), str);
    painter.end();
    int left = x, top = y, right = x + width, bottom = y + height;
    if (ClipToTarget(hdc, left, top, right, bottom)) MarkDirty(hdc, left, top, right, bottom);
    return TRUE;
}

BOOL GetTextMetrics(HDC, TEXTMETRIC* tm) {
    QFontMetrics metrics(ScreenFont());
    tm->tmAscent = metrics.ascent();
    tm->tmDescent = metrics.descent();
    tm->tmHeight = metrics.height();
    tm->tmInternalLeading = std::max(0, metrics.height() - ScreenFont().pixelSize());
    tm->tmExternalLeading = std::max(0, metrics.leading());
    // The width of "x": the font's own average is narrower than its digits, and layouts
    // count characters of panel text with it.
    tm->tmAveCharWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    tm->tmMaxCharWidth = metrics.maxWidth();
    return TRUE;
}

BOOL GetTextExtentPoint(HDC, const char* text, int length, SIZE* size) {
    QFontMetrics metrics(ScreenFont());
    QString str = QString::fromUtf8(text, length);
    *size = SIZE{metrics.horizontalAdvance(str), metrics.height()};
    return TRUE;
}
