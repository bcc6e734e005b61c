// The information panel and its text fields.
#include "display/info.h"

#include "display/display.h"
#include "display/gdi.h"
#include "display/layout.h"
#include "platform/translate.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Lays out the information panel from the font's character and line size, draws its frames and
// shows its texts in child windows. The panel's constructor computes the shared geometry first,
// then places labels and fields with it, so CHARSIZE and LINESIZE must be set by then. A field's
// SetText stores the text and, once the window exists, erases and paints it at once. For the
// background each field asks its parent through WM_CTLCOLOR, which the panel answers with light
// grey.
int16_t LEFTMARGIN;
int16_t SEPERATOR;
int16_t INFOXSIZE;
int16_t INFOYSIZE;

// With CHARSIZE 8 and LINESIZE 16 the margin is 7, the gap 4, the width 28 * 8 + 14 = 238 and the
// height 224 + 76 - 2 = 298, or BOARDFRAMESIZE if that is larger.
static void ComputeInfoGeometry() {
    LEFTMARGIN = int16_t(CHARSIZE / 2 + 3);
    SEPERATOR = int16_t(LINESIZE / 4);
    INFOXSIZE = int16_t(28 * CHARSIZE + 2 * LEFTMARGIN);
    INFOYSIZE = int16_t(std::max(14 * LINESIZE + 19 * SEPERATOR - 2, BOARDFRAMESIZE));
}

// ---------------------------------------------------------------------------------------
// Text fields.
// ---------------------------------------------------------------------------------------
TStatic::TStatic(Window* parent, int id, const char* title, int x, int y, int w, int h)
    : Window(parent, title), text_(title ? title : "") {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    OnMessage(WM_ERASEBKGND, &TStatic::WMEraseBkGnd);
}

// The parent's WM_CTLCOLOR handler may also set the text background colour in `hdc`; without a
// parent or an answer, both colour and brush are set here. The fallback is a stock brush, and
// callers do not delete what they get.
HBRUSH TStatic::ControlBrush(HDC hdc) {
    LRESULT answer =
        Parent() ? SendMessage(Parent(), WM_CTLCOLOR, WPARAM(hdc), LPARAM(HWindow())) : 0;
    if (answer) return reinterpret_cast<HBRUSH>(answer);
    SetBkColor(hdc, LightGrey);
    return GetStockBrush(LTGRAY_BRUSH);
}

static void FillRect(HDC hdc, int left, int top, int right, int bottom, HBRUSH brush) {
    // Paint passes a left edge beyond the right one when a text is wider than its field; there is
    // nothing to fill then.
    if (right <= left || bottom <= top) return;
    HBRUSH old = SelectObject(hdc, brush);
    PatBlt(hdc, left, top, right - left, bottom - top, PATCOPY);
    SelectObject(hdc, old);
}

LRESULT TStatic::WMEraseBkGnd(MSG& msg) {
    HDC hdc = reinterpret_cast<HDC>(msg.wParam);
    RECT r;
    GetClientRect(HWindow(), &r);
    FillRect(hdc, r.left, r.top, r.right, r.bottom, ControlBrush(hdc));
    return 1;
}

// The lines of `text` as the field shows them: one line, or for a field of several
// lines the words wrapped at the field's width.
static std::vector<std::string> WrapLines(HDC hdc, const std::string& text, int width,
                                          int maxLines) {
    // A single line is neither wrapped nor shortened, and an empty text still gives one empty
    // line, so Paint clears the row. With several lines an empty text gives none, and clearing is
    // left to the erase.
    if (maxLines <= 1) return {text};
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(pos, end - pos);
        std::string tried = line.empty() ? word : line + " " + word;
        SIZE size;
        GetTextExtentPoint(hdc, tried.c_str(), int(tried.size()), &size);
        // A word too wide for the field still gets a line of its own: with `line` empty it is
        // accepted whatever its width, which also avoids pushing an empty line.
        if (size.cx > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        // Steps over the space; after the last word this lies past the end and stops the loop.
        pos = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void TStatic::Paint(HDC hdc, PAINTSTRUCT&) {
    RECT r;
    GetClientRect(HWindow(), &r);
    HBRUSH brush = ControlBrush(hdc);
    // Opaque text overwrites the old pixels behind the characters, which matters when the field
    // was not erased first.
    SetBkMode(hdc, OPAQUE);
    // This count only decides whether to wrap; the test on `y` below limits what is drawn. A
    // height of 51 with LINESIZE 16 gives 3. The inner max guards against division by zero.
    const int lines = std::max(1, (r.bottom - r.top) / std::max(1, int(LINESIZE)));
    int y = 0;
    for (const std::string& line : WrapLines(hdc, text_, r.right, lines)) {
        if (y >= r.bottom) break;
        // Stays zero for an empty line, so the fill below covers the whole row from the left edge.
        SIZE size{0, 0};
        if (!line.empty()) {
            TextOut(hdc, 0, y, line.c_str(), int(line.size()));
            GetTextExtentPoint(hdc, line.c_str(), int(line.size()), &size);
        }
        // The rest of the line gets the background too: a proportional font can make a
        // text of the same length narrower, and no old pixel may stay beside it.
        FillRect(hdc, size.cx, y, r.right, y + LINESIZE, brush);
        // A font lower than LINESIZE leaves a strip under the text, which is cleared here.
        if (size.cy < LINESIZE) FillRect(hdc, 0, y + size.cy, size.cx, y + LINESIZE, brush);
        y += LINESIZE;
    }
}

void TStatic::SetText(const char* text) {
    text_ = text ? text : "";
    // Before creation there is no window to draw on; the stored text appears with the first Paint.
    if (!IsCreated()) return;
    // Shown at once: the field is erased as its class says, then painted.
    HDC hdc = GetDC(HWindow());
    SendMessage(HWindow(), WM_ERASEBKGND, WPARAM(hdc), 0);
    PAINTSTRUCT ps;
    ps.hdc = hdc;
    GetClientRect(HWindow(), &ps.rcPaint);
    Paint(hdc, ps);
    ReleaseDC(HWindow(), hdc);
}

TNoEraseBkGndStatic::TNoEraseBkGndStatic(Window* parent, int id, const char* title, int x, int y,
                                         int w, int h)
    : TStatic(parent, id, title, x, y, w, h) {}

void TNoEraseBkGndStatic::SetText(const char* text) {
    const int n = text ? int(std::strlen(text)) : 0;
    // Must be set before the base call, which sends the erase message that reads it. Going from 7
    // characters to 5 asks for an erase; an equal or longer text is just painted over, which
    // avoids flicker.
    if (n < LastLen) DoErase = 1;
    TStatic::SetText(text);
    LastLen = int16_t(n);
}

LRESULT TNoEraseBkGndStatic::WMEraseBkGnd(MSG& msg) {
    // Answers 0 for "not erased" and leaves the old pixels to Paint. The flag is used up by one
    // erase, so a request made before the window exists waits for the first erase message.
    if (!DoErase) return 0;
    TStatic::WMEraseBkGnd(msg);
    DoErase = 0;
    return 1;
}

// ---------------------------------------------------------------------------------------
// The panel.
// ---------------------------------------------------------------------------------------
TInfoWindow::TInfoWindow(Window* parent, const char* title) : Window(parent, title) {
    ComputeInfoGeometry();
    // Rows lie one line and one gap apart, with an extra gap between groups. With L = 16 and S =
    // 4, Turn is at y 7 and Time at 27, but Value at 115 is 24 below Level at 91.
    const int L = LINESIZE, C = CHARSIZE, S = SEPERATOR, M = LEFTMARGIN, W = INFOXSIZE;
    Attr.Style |= WS_CHILD | WS_VISIBLE;
    const POINT origin = InfoPanelOrigin();
    Attr.X = origin.x;
    Attr.Y = origin.y;
    Attr.W = INFOXSIZE;
    Attr.H = INFOYSIZE;
    SetRect(&InfoRect, 0, 0, INFOXSIZE, INFOYSIZE);

    auto label = [this, L](const char* text, int x, int y, int w) {
        new TStatic(this, -1, tr(text), x, y, w, L);
    };
    label(TR_NOOP(" Turn:"), M, S + 3, 6 * C);
    label(TR_NOOP(" White:"), M, 2 * L + 4 * S + 3, 7 * C);
    label(TR_NOOP(" Black:"), M, 3 * L + 5 * S + 3, 7 * C);
    label(TR_NOOP(" Time:"), M, L + 2 * S + 3, 6 * C);
    label(TR_NOOP(" Level:"), M, 4 * L + 6 * S + 3, 13 * C);
    label(TR_NOOP(" Value:"), M, 5 * L + 8 * S + 3, 7 * C);
    label(TR_NOOP(" Nodes:"), M, 6 * L + 9 * S + 3, 9 * C);
    label(TR_NOOP("Min/Sec:"), M, 7 * L + 10 * S + 3, 9 * C);
    label(TR_NOOP(" Depth:"), M, 8 * L + 11 * S + 3, 10 * C);
    label(TR_NOOP(" Bestline:"), M - 2, 9 * L + 13 * S + 3, W - M - 3);

    // The width is chosen so that the field ends at W - M - 1 wherever it starts. With C = 8, M =
    // 7 and W = 238, a start after 7 characters gives x 63 and width 167, ending at 230, one pixel
    // inside its bar.
    auto field = [this, L, C, M, W](int chars, int y) {
        return new TStatic(this, -1, "", M + chars * C, y, W - chars * C - 2 * M - 1, L);
    };
    Color = new TStatic(this, -1, "", M + 6 * C, S + 3, 6 * C, L);
    WhiteInfo = field(7, 2 * L + 4 * S + 3);
    BlackInfo = field(7, 3 * L + 5 * S + 3);
    Timer =
        new TNoEraseBkGndStatic(this, -1, "", M + 6 * C, L + 2 * S + 3, W - 6 * C - 2 * M - 1, L);
    Level = field(7, 4 * L + 6 * S + 3);
    Value = field(7, 5 * L + 8 * S + 3);
    Nodes = field(8, 6 * L + 9 * S + 3);
    Seconds = field(9, 7 * L + 10 * S + 3);
    Depth = new TNoEraseBkGndStatic(this, -1, "", M + 7 * C, 8 * L + 11 * S + 3,
                                    W - 7 * C - 2 * M - 1, L);
    // Tall enough to make Paint wrap the text: with L = 16 and S = 4 the height is 51, room for
    // three full lines.
    BestLine = new TStatic(this, -1, "", M, 10 * L + 13 * S + 4, W - 2 * M - 1, 3 * L + 3 * S - 9);
    Message = new TStatic(this, -1, "", M, 13 * L + 18 * S - 5, W - 2 * M - 1, L);

    OnMessage(WM_CTLCOLOR, &TInfoWindow::WMControlColor);
}

// DrawStaticFrames reaches the fields through this table, so a field missing from it gets no bar.
// The index is not checked and must be from 0 to FIELDCOUNT - 1.
TStatic* TInfoWindow::Field(int i) const {
    TStatic* const fields[FIELDCOUNT] = {Color, WhiteInfo, BlackInfo, Timer,    Level,  Value,
                                         Nodes, Seconds,   Depth,     BestLine, Message};
    return fields[i];
}

LRESULT TInfoWindow::WMControlColor(MSG& msg) {
    // The text background must match the brush, or opaque text would stand in boxes of another
    // colour.
    SetBkColor(reinterpret_cast<HDC>(msg.wParam), LightGrey);
    return reinterpret_cast<LRESULT>(GetStockBrush(LTGRAY_BRUSH));
}

void TInfoWindow::Paint(HDC hDC, PAINTSTRUCT&) {
    DrawInfoFrame(hDC);
    DrawStaticFrames(hDC);
}

void TInfoWindow::DrawInfoFrame(HDC hDC) {
    DrawFrame(hDC, InfoRect, FALSE);
}

// Draws a sunken bar: dark lines at the top and left, white ones at the bottom and right. The
// lines at x2 and y2 lie just outside the filled area, so the bar covers one pixel more each way
// than the fill.
void TInfoWindow::DrawSFrame(HDC hDC, const RECT* rect) {
    const int x1 = rect->left, y1 = rect->top, x2 = rect->right, y2 = rect->bottom;
    HBRUSH oldBrush = SelectObject(hDC, GetStockBrush(LTGRAY_BRUSH));
    PatBlt(hDC, x1, y1, x2 - x1, y2 - y1, PATCOPY);
    HPEN dark = CreatePen(PS_SOLID, 1, DarkGrey);
    HPEN oldPen = SelectObject(hDC, dark);
    const POINT topLeft[3] = {{x1, y2}, {x1, y1}, {x2, y1}};
    Polyline(hDC, topLeft, 3);
    SelectObject(hDC, GetStockPen(WHITE_PEN));
    // Polyline does not draw its last point, so ending at y1 - 1 still colours the corner at y1.
    const POINT bottomRight[3] = {{x1, y2}, {x2, y2}, {x2, y1 - 1}};
    Polyline(hDC, bottomRight, 3);
    // The dark pen is already out of the DC since the white one was selected; the caller's pen and
    // brush go back before it is deleted.
    SelectObject(hDC, oldPen);
    SelectObject(hDC, oldBrush);
    DeleteObject(dark);
}

void TInfoWindow::DrawStaticFrames(HDC hDC) {
    // One bar per field, one pixel around it, from the left margin to the right one; a
    // row's bar spans its label too.
    for (int i = 0; i < FIELDCOUNT; i++) {
        const WindowAttributes& a = Field(i)->Attr;
        // A field at y 27 with height 16 gets a bar from 26 to 44.
        RECT bar{LEFTMARGIN - 1, a.Y - 1, INFOXSIZE - LEFTMARGIN, a.Y + a.H + 1};
        DrawSFrame(hDC, &bar);
    }
}

void TInfoWindow::Reset() {
    Color->SetText(tr("White"));
    // Timer and Depth are not in this list and keep their texts.
    for (TStatic* field : {WhiteInfo, BlackInfo, Level, Value, Nodes, Seconds, BestLine, Message})
        field->SetText("");
}
