// Device contexts, drawing objects and the flush of window surfaces to the screen.
#include "platform/drawing.h"
#include "platform/application.h"
#include "platform/private/native.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

Bitmap::Bitmap(int w, int h, int s, bool isMono)
    : Bitmap(w, h, s, isMono,
             QImage(std::max(w, 1) * s, std::max(h, 1) * s, QImage::Format_RGB32)) {
    image.fill(isMono ? Qt::white : Qt::black);
}

Bitmap::Bitmap(int w, int h, int s, bool isMono, QImage device)
    : GdiObject(Kind::Bitmap), width(std::max(w, 0)), height(std::max(h, 0)), scale(s),
      mono(isMono), image(std::move(device)) {
    image.setDevicePixelRatio(s);
}

// Stock objects, made on first use and never freed.
static GdiObject* MakeStock(int index) {
    GdiObject* object = nullptr;
    switch (index) {
        case WHITE_BRUSH: object = new Brush(RGB(255, 255, 255)); break;
        case LTGRAY_BRUSH: object = new Brush(RGB(192, 192, 192)); break;
        case GRAY_BRUSH: object = new Brush(RGB(128, 128, 128)); break;
        case DKGRAY_BRUSH: object = new Brush(RGB(64, 64, 64)); break;
        case BLACK_BRUSH: object = new Brush(RGB(0, 0, 0)); break;
        case NULL_BRUSH: {
            auto* b = new Brush(0);
            b->null = true;
            object = b;
            break;
        }
        case WHITE_PEN: object = new Pen(PS_SOLID, 1, RGB(255, 255, 255)); break;
        case BLACK_PEN: object = new Pen(PS_SOLID, 1, RGB(0, 0, 0)); break;
        case NULL_PEN: object = new Pen(PS_NULL, 1, 0); break;
        default: return nullptr;
    }
    object->stock = true;
    return object;
}

HGDIOBJ GetStockObject(int index) {
    static GdiObject* stock[NULL_PEN + 1] = {};
    if (index < 0 || index > NULL_PEN) return nullptr;
    if (!stock[index]) stock[index] = MakeStock(index);
    return stock[index];
}

HBRUSH GetStockBrush(int index) {
    HGDIOBJ object = index >= WHITE_BRUSH && index <= NULL_BRUSH ? GetStockObject(index) : nullptr;
    return static_cast<HBRUSH>(object);
}

HPEN GetStockPen(int index) {
    HGDIOBJ object = index >= WHITE_PEN && index <= NULL_PEN ? GetStockObject(index) : nullptr;
    return static_cast<HPEN>(object);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return new Pen(style, width, color);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return new Brush(color);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    if (!bitmap) return nullptr;
    auto* brush = new Brush(0);
    brush->pattern = true;
    brush->monoPattern = bitmap->mono;
    int s = ScreenScale();
    QImage pattern = bitmap->image.copy(0, 0, 8 * bitmap->scale, 8 * bitmap->scale);
    if (bitmap->scale != s) pattern = pattern.scaled(8 * s, 8 * s); // whole pixels, no blur
    brush->patternImage = pattern.convertToFormat(QImage::Format_RGB32);
    return brush;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    return new Bitmap(width, height, hdc ? hdc->scale : ScreenScale(), false);
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    InitPlatform();
    bool mono = bitsPerPixel == 1;
    int s = ScreenScale();
    auto* bitmap = new Bitmap(width, height, s, mono);
    if (!bits) return bitmap;
    const auto* bytes = static_cast<const uint8_t*>(bits);
    int stride = mono ? ((width + 15) / 16) * 2 : width * 4;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bytes + y * stride;
        for (int x = 0; x < width; ++x) {
            QRgb p;
            if (mono) {
                p = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
            } else {
                uint32_t v;
                std::memcpy(&v, row + 4 * x, 4);
                p = 0xFF000000u | v;
            }
            for (int dy = 0; dy < s; ++dy) {
                auto* dst = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y * s + dy));
                std::fill(dst + x * s, dst + (x + 1) * s, p);
            }
        }
    }
    return bitmap;
}

// Whether every pixel is pure black or pure white.
static bool OnlyBlackAndWhite(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            QRgb p = row[x] & 0x00FFFFFFu;
            if (p != 0 && p != 0x00FFFFFFu) return false;
        }
    }
    return true;
}

// Colour images become RGB32; an image of only black and white in a 1-bit or grey
// format becomes a monochrome bitmap (a mask). A grey image with other shades stays a
// colour bitmap, so its greys are not forced to black or white.
static HBITMAP BitmapFromImages(const QImage& base, const QImage& doubled) {
    if (base.isNull()) return nullptr;
    bool mono = base.depth() == 1 || (base.isGrayscale() && OnlyBlackAndWhite(base));
    int s = ScreenScale();
    QImage device;
    if (s == 2 && !doubled.isNull() && doubled.width() == 2 * base.width() &&
        doubled.height() == 2 * base.height())
        device = doubled;
    else
        device = base.scaled(base.width() * s, base.height() * s); // whole pixels, no blur
    auto* bitmap = new Bitmap(base.width(), base.height(), s, mono,
                              device.convertToFormat(QImage::Format_RGB32));
    if (mono) { // keep a mask strictly black and white
        for (int y = 0; y < bitmap->image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
            for (int x = 0; x < bitmap->image.width(); ++x)
                row[x] = qGray(row[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    return bitmap;
}

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

HBITMAP LoadBitmapFile(const char* path, const char* path2x) {
    InitPlatform();
    QImage base(QString::fromUtf8(path));
    QImage doubled;
    if (path2x) doubled.load(QString::fromUtf8(path2x));
    return BitmapFromImages(base, doubled);
}

namespace {
struct Artwork {
    QImage base, doubled; // null base: no such resource
};

// Images read ahead by PreloadBitmaps. Only the main thread touches `names` and `thread`;
// `images` is the thread's until it is joined.
struct Preload {
    std::set<std::string> names;
    std::map<std::string, Artwork> images;
    int scale = 0;
    std::thread thread;
    ~Preload() {
        if (thread.joinable()) thread.join();
    }
};
} // namespace

static Preload preload;

static Artwork ReadArtwork(const std::string& name, int scale) {
    QString base = QStringLiteral(":/bitmaps/") + QString::fromUtf8(name);
    QString file = base + QStringLiteral(".png");
    QString file2x = base + QStringLiteral("@2x.png");
    if (!QFile::exists(file)) return {};
    // The @2x artwork is read only for a screen that draws it.
    const bool read2x = scale == 2 && QFile::exists(file2x);
    return {ReadPng(file), read2x ? ReadPng(file2x) : QImage()};
}

void PreloadBitmaps(const char* const* names, int count) {
    InitPlatform();
    if (preload.thread.joinable()) preload.thread.join();
    preload.images.clear();
    preload.names = std::set<std::string>(names, names + count);
    preload.scale = ScreenScale();
    preload.thread = std::thread([list = preload.names, scale = preload.scale] {
        for (const std::string& name : list) preload.images[name] = ReadArtwork(name, scale);
    });
}

HBITMAP LoadBitmap(const char* name) {
    InitPlatform();
    Artwork art;
    if (preload.names.erase(name)) {
        if (preload.thread.joinable()) preload.thread.join();
        art = std::move(preload.images[name]);
        preload.images.erase(name);
        if (preload.scale != ScreenScale()) art = ReadArtwork(name, ScreenScale());
    } else {
        art = ReadArtwork(name, ScreenScale());
    }
    return BitmapFromImages(art.base, art.doubled);
}

// A pen or brush is in use while some context has it selected, and is not deleted then
// (as a bitmap in use is not): the context would draw with freed memory.
static void Hold(GdiObject* object) {
    if (object && !object->stock) ++object->selections;
}
static void LetGo(GdiObject* object) {
    if (object && !object->stock) --object->selections;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object || object->stock || object->selections > 0) return FALSE;
    if (object->kind == GdiObject::Kind::Bitmap && static_cast<Bitmap*>(object)->selectedIn)
        return FALSE; // still selected into a context
    delete object;
    return TRUE;
}

int GdiObjectCount() {
    return GdiObject::LiveObjects;
}

BOOL DeleteObject(HPEN pen) {
    return DeleteObject(static_cast<HGDIOBJ>(pen));
}
BOOL DeleteObject(HBRUSH brush) {
    return DeleteObject(static_cast<HGDIOBJ>(brush));
}
BOOL DeleteObject(HBITMAP bitmap) {
    return DeleteObject(static_cast<HGDIOBJ>(bitmap));
}

int GetObject(HBITMAP bitmap, int size, void* out) {
    return GetObject(static_cast<HGDIOBJ>(bitmap), size, out);
}

int GetObject(HGDIOBJ object, int size, void* out) {
    if (!object || object->kind != GdiObject::Kind::Bitmap || size < int(sizeof(BITMAP))) return 0;
    const auto* b = static_cast<const Bitmap*>(object);
    BITMAP info;
    info.bmWidth = b->width;
    info.bmHeight = b->height;
    info.bmBitsPixel = b->mono ? 1 : 32;
    info.bmWidthBytes = b->mono ? ((b->width + 15) / 16) * 2 : b->width * 4;
    *static_cast<BITMAP*>(out) = info;
    return int(sizeof(BITMAP));
}

// Contexts.

static void SetDefaults(HDC dc) {
    dc->pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc->brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

// Drawing over the children. A window without WS_CLIPCHILDREN draws over its child
// windows, so that a piece dragged across the panel stays in view and the drag can put
// back what it covered: before it draws, its surface takes its children's pixels where
// they lie (so what it reads there is what the screen shows), and what it then draws
// there differently shows above them in an overlay. A child's own drawing covers that
// again, and a window's painting (BeginPaint) does not show over its children, who
// paint after it.

// Counts the flushes of child windows: a parent copies its children's pixels into its own
// surface again, before it draws, only when this has moved.
static unsigned ChildDrawings = 1;

namespace {

// The overlay: above the window's children, showing its image, letting the mouse through.
class OverlayWidget : public QWidget {
public:
    OverlayWidget(Window::Native* n, QWidget* parent) : QWidget(parent), native(n) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(0, 0, parent->width(), parent->height());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        const int s = native->surface->scale;
        painter.drawImage(QRectF(area), native->overlayImage,
                          QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
    }

private:
    Window::Native* native;
};

struct CHILDPLACE {
    HWND child;
    QRect place; // in the ancestor's client coordinates, logical pixels
};

// The visible child windows and theirs, in the client coordinates of the window they
// were listed for, each after its parent (the one in front last).
void VisibleChildren(HWND hwnd, QPoint offset, std::vector<CHILDPLACE>& out) {
    for (Window* child : hwnd->Children()) {
        if (!IsWindow(child) || !IsWindowVisible(child)) continue;
        const QRect place = child->NativeSide()->frame->geometry().translated(offset);
        out.push_back({child, place});
        VisibleChildren(child, place.topLeft(), out);
    }
}

bool DrawsOverChildren(HWND hwnd) {
    return !(hwnd->Attr.Style & WS_CLIPCHILDREN) && !hwnd->Children().empty();
}

QRect DeviceRect(const QRect& r, int s) {
    return QRect(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
}

// The children's pixels into the window's surface; the overlay empties.
void CopyChildrenIn(HWND hwnd) {
    Window::Native* n = hwnd->NativeSide();
    if (n->childrenCopied == ChildDrawings) return;
    n->childrenCopied = ChildDrawings;
    std::vector<CHILDPLACE> children;
    VisibleChildren(hwnd, QPoint(0, 0), children);
    if (children.empty()) return;
    QPainter painter(&n->surface->image);
    const int s = n->surface->scale;
    for (const CHILDPLACE& c : children) {
        const QImage& pixels = c.child->NativeSide()->surface->image;
        const QRect target = DeviceRect(c.place, s);
        painter.drawImage(target.topLeft(), pixels, QRect(0, 0, target.width(), target.height()));
    }
    painter.end();
    if (!n->overlayImage.isNull()) {
        n->overlayImage.fill(Qt::transparent);
        if (n->overlay) n->overlay->update();
    }
}

// After drawing on `area`: where it lies over a child and differs from the child's
// pixels, the overlay shows the window's pixels.
void ShowOverChildren(HWND hwnd, const RECT& area) {
    std::vector<CHILDPLACE> children;
    VisibleChildren(hwnd, QPoint(0, 0), children);
    const QRect drawn(area.left, area.top, area.right - area.left, area.bottom - area.top);
    Window::Native* n = hwnd->NativeSide();
    const int s = n->surface->scale;
    bool shown = false;
    for (const CHILDPLACE& c : children) {
        const QRect over = DeviceRect(drawn.intersected(c.place), s);
        if (over.isEmpty()) continue;
        if (n->overlayImage.isNull()) {
            n->overlayImage = QImage(n->surface->image.size(), QImage::Format_ARGB32);
            n->overlayImage.fill(Qt::transparent);
        }
        const QImage& own = c.child->NativeSide()->surface->image;
        const QPoint origin = DeviceRect(c.place, s).topLeft();
        for (int y = over.top(); y <= over.bottom(); ++y) {
            const auto* mine = reinterpret_cast<const QRgb*>(n->surface->image.constScanLine(y));
            const auto* theirs = reinterpret_cast<const QRgb*>(own.constScanLine(y - origin.y()));
            auto* out = reinterpret_cast<QRgb*>(n->overlayImage.scanLine(y));
            for (int x = over.left(); x <= over.right(); ++x) {
                const QRgb a = mine[x] | 0xFF000000u, b = theirs[x - origin.x()] | 0xFF000000u;
                out[x] = a == b ? 0u : a;
            }
        }
        shown = true;
    }
    if (!shown) return;
    if (!n->overlay) n->overlay = new OverlayWidget(n, n->client);
    n->overlay->raise();
    n->overlay->show();
}

// A child drew: over it, its own pixels show again in every ancestor's overlay.
void CoverOverlays(HWND child, const RECT& area) {
    ChildDrawings++;
    QRect place(area.left, area.top, area.right - area.left, area.bottom - area.top);
    for (HWND w = child; GetParent(w); w = GetParent(w)) {
        place.translate(w->NativeSide()->frame->geometry().topLeft());
        Window::Native* n = GetParent(w)->NativeSide();
        if (n->overlayImage.isNull()) continue;
        QPainter painter(&n->overlayImage);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(DeviceRect(place, n->surface->scale), Qt::transparent);
        painter.end();
        if (n->overlay) n->overlay->update(place);
    }
}

} // namespace

HDC GetDC(HWND hwnd) {
    InitPlatform();
    auto* dc = new DeviceContext;
    SetDefaults(dc);
    dc->scale = ScreenScale();
    if (IsWindow(hwnd)) {
        dc->kind = DeviceContext::Kind::Window;
        dc->window = hwnd;
        dc->target = hwnd->NativeSide()->surface;
        if (DrawsOverChildren(hwnd)) CopyChildrenIn(hwnd);
    } else {
        dc->kind = DeviceContext::Kind::Screen;
        dc->ownBitmap = new Bitmap(1, 1, dc->scale, false);
        dc->target = dc->ownBitmap;
    }
    return dc;
}

// Repaints the area of the window at once.
static void FlushWindow(HWND hwnd, const RECT& area);

static void FlushContext(HDC dc) {
    if (dc->kind == DeviceContext::Kind::Window && !IsRectEmpty(&dc->dirty) &&
        IsWindow(dc->window)) {
        if (GetParent(dc->window)) CoverOverlays(dc->window, dc->dirty);
        if (dc->painting) // over the children's places too: they are copied in again
            dc->window->NativeSide()->childrenCopied = 0;
        else if (DrawsOverChildren(dc->window))
            ShowOverChildren(dc->window, dc->dirty);
        FlushWindow(dc->window, dc->dirty);
    }
    dc->dirty = RECT{0, 0, 0, 0};
}

int ReleaseDC(HWND, HDC hdc) {
    if (!hdc) return 0;
    FlushContext(hdc);
    LetGo(hdc->pen);
    LetGo(hdc->brush);
    delete hdc->ownBitmap;
    delete hdc;
    return 1;
}

HDC CreateCompatibleDC(HDC hdc) {
    InitPlatform();
    auto* dc = new DeviceContext;
    SetDefaults(dc);
    dc->kind = DeviceContext::Kind::Memory;
    dc->scale = hdc ? hdc->scale : ScreenScale();
    dc->ownBitmap = new Bitmap(1, 1, dc->scale, true);
    dc->ownBitmap->selectedIn = dc;
    dc->target = dc->ownBitmap;
    return dc;
}

BOOL DeleteDC(HDC hdc) {
    if (!hdc) return FALSE;
    LetGo(hdc->pen);
    LetGo(hdc->brush);
    if (hdc->target && hdc->target != hdc->ownBitmap) hdc->target->selectedIn = nullptr;
    delete hdc->ownBitmap;
    delete hdc;
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    *ps = PAINTSTRUCT{};
    if (!IsWindow(hwnd)) return nullptr;
    Window::Native* n = hwnd->NativeSide();
    HDC dc = GetDC(hwnd);
    dc->painting = true;
    ps->hdc = dc;
    ps->rcPaint = IsRectEmpty(&n->paintArea) ? RECT{0, 0, n->surface->width, n->surface->height}
                                             : n->paintArea;
    n->paintArea = RECT{0, 0, 0, 0};
    bool erase = n->erasePending;
    n->erasePending = false;
    ps->fErase = erase && SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? TRUE : FALSE;
    return dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    ReleaseDC(hwnd, ps->hdc);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    if (!hdc || !object) return nullptr;
    switch (object->kind) {
        case GdiObject::Kind::Pen: return SelectObject(hdc, static_cast<HPEN>(object));
        case GdiObject::Kind::Brush: return SelectObject(hdc, static_cast<HBRUSH>(object));
        case GdiObject::Kind::Bitmap: return SelectObject(hdc, static_cast<HBITMAP>(object));
    }
    return nullptr;
}

// Puts a pen or brush into its slot of a context, held while it is there; answers the one
// it replaces.
template <class T> static T Replace(T& slot, T object) {
    if (!object) return nullptr;
    Hold(object);
    LetGo(slot);
    return std::exchange(slot, object);
}

HPEN SelectObject(HDC hdc, HPEN pen) {
    return hdc ? Replace(hdc->pen, pen) : nullptr;
}

HBRUSH SelectObject(HDC hdc, HBRUSH brush) {
    return hdc ? Replace(hdc->brush, brush) : nullptr;
}

HBITMAP SelectObject(HDC hdc, HBITMAP bitmap) {
    if (!hdc || !bitmap || hdc->kind != DeviceContext::Kind::Memory) return nullptr;
    if (bitmap->selectedIn && bitmap->selectedIn != hdc) return nullptr; // one context at a time
    HBITMAP previous = hdc->target;
    previous->selectedIn = nullptr;
    bitmap->selectedIn = hdc;
    hdc->target = bitmap;
    return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return std::exchange(hdc->textColor, color);
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return std::exchange(hdc->bkColor, color);
}

int SetBkMode(HDC hdc, int mode) {
    return std::exchange(hdc->bkMode, mode);
}

// Flushing window surfaces.

static int animationPacingMs = -1; // -1: not yet decided (3 on a screen, 0 offscreen)
static int lineWalkDepth = 0;
static std::chrono::steady_clock::time_point lastPacedFlush;

int SetAnimationPacing(int milliseconds) {
    int previous = animationPacingMs < 0 ? (IsOffscreenPlatform() ? 0 : 3) : animationPacingMs;
    animationPacingMs = std::max(milliseconds, 0);
    return previous;
}

static void PaceFlush() {
    if (animationPacingMs < 0) animationPacingMs = IsOffscreenPlatform() ? 0 : 3;
    if (lineWalkDepth == 0 || animationPacingMs == 0) return;
    auto due = lastPacedFlush + std::chrono::milliseconds(animationPacingMs);
    std::this_thread::sleep_until(due);
    lastPacedFlush = std::chrono::steady_clock::now();
}

void SetFlushHook(FlushHook hook) {
    CurrentFlushHook = hook;
}

static void FlushWindow(HWND hwnd, const RECT& area) {
    QWidget* client = ClientWidgetOf(hwnd);
    if (!client || !client->isVisible()) return;
    PaceFlush();
    FlushInProgress = true;
    client->repaint(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    FlushInProgress = false;
}

void LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPSTR data) {
    int dx = x2 - x1, dy = y2 - y1;
    int steps = std::max(std::abs(dx), std::abs(dy));
    // Each coordinate is start + delta * i / steps, rounded half away from zero.
    auto along = [steps](int delta, int i) {
        int twice = 2 * std::abs(delta) * i;
        int rounded = (twice + steps) / (2 * steps);
        return delta < 0 ? -rounded : rounded;
    };
    ++lineWalkDepth;
    for (int i = 0; i < steps; ++i) proc(x1 + along(dx, i), y1 + along(dy, i), data);
    --lineWalkDepth;
}
