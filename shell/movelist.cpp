/*
 * Shows the game's score as a scrolling two-column list with a graph of the computer's values
 * below it. OpenMoveList keeps the one window in openList, and FollowMoveList passes changes of
 * the score on to it. The list is drawn from the copies in Sans and FirstPly, the graph straight
 * from Score, so Follow must run after a change for the two to agree. Top may be set out of range
 * for a moment; ShowTop has to bring it back before anything is drawn.
 */
#include "shell/movelist.h"

#include <algorithm>

#include "game/score.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/translate.h"
#include "shell/quendal.h"

static TMoveListWindow* openList = nullptr;

// Where the columns of a row begin: the number (right-aligned before WHITECOLUMN), then
// White's and Black's moves.
static constexpr int MARGIN = 8;
// These x positions count from the client's edge. DrawList takes MARGIN off again because
// area.left already holds it: 8 + 52 - 8 = 52.
static constexpr int NUMBERRIGHT = 44;
static constexpr int WHITECOLUMN = 52;
static constexpr int BLACKCOLUMN = 140;
static constexpr COLORREF MARKCOLOR = RGB(255, 224, 128);
static constexpr COLORREF LINECOLOR = RGB(0, 64, 160);
static constexpr COLORREF AXISCOLOR = RGB(160, 160, 160);
static constexpr int SCROLLWIDTH = 14;

// The list's rectangle in the client area, the scroll bar at its right.
static RECT ListArea() {
    // With the sizes in the header this is left 8, top 4, right 232 - 8 - 14 = 210 and bottom 420
    // - 110 - 8 = 302, so the rows have 298 pixels.
    return {MARGIN, MARGIN / 2, MOVELISTWIDTH - MARGIN - SCROLLWIDTH,
            MOVELISTHEIGHT - MOVEGRAPHHEIGHT - MARGIN};
}

// Depends on the font selected in hdc. Rows and DrawList both use it, so scrolling and drawing
// count the same rows as long as their contexts have the same font.
static int RowHeight(HDC hdc) {
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    return tm.tmHeight + 2;
}

TMoveListWindow::TMoveListWindow(Window* parent) : Window(parent, tr("Move List")) {
    AutoCreate = FALSE;
    DeleteOnDestroy = TRUE;
    OnMessage(WM_VSCROLL, &TMoveListWindow::WMVScroll);
}

void TMoveListWindow::SetupWindow() {
    const RECT list = ListArea();
    CreateControl(this, {ControlType::VScrollBar, ID_MOVESCROLL, nullptr, int(list.right),
                         int(list.top), SCROLLWIDTH, int(list.bottom - list.top)});
    Top = std::max(0, Lines() - Rows());
    ShowTop();
}

int TMoveListWindow::Lines() const {
    // Rounds up so that a half-filled row counts. White first with 5 moves gives (0 + 5 + 1) / 2 =
    // 3 rows, Black first with 4 moves (1 + 4 + 1) / 2 = 3.
    return int((FirstPly + Sans.size() + 1) / 2);
}

int TMoveListWindow::Rows() const {
    HDC hdc = GetDC(const_cast<TMoveListWindow*>(this));
    const int height = RowHeight(hdc);
    ReleaseDC(const_cast<TMoveListWindow*>(this), hdc);
    const RECT list = ListArea();
    return std::max(1, int(list.bottom - list.top) / height);
}

void TMoveListWindow::ShowTop() {
    // The highest first row that still fills the list: 40 lines with 18 rows give 22. A game that
    // fits gives 0.
    const int last = std::max(0, Lines() - Rows());
    Top = std::clamp(Top, 0, last);
    SetDlgItemScrollRange(this, ID_MOVESCROLL, 0, last, FALSE);
    SetDlgItemScrollPos(this, ID_MOVESCROLL, Top, TRUE);
}

void TMoveListWindow::WMVScroll(MSG& msg) {
    const int rows = Rows();
    // wParam is compared whole, so it must carry the scroll code alone; the thumb's position comes
    // in the low word of lParam. Top may leave its range here, since ShowTop clamps it.
    switch (msg.wParam) {
        case SB_LINEUP: Top--; break;
        case SB_LINEDOWN: Top++; break;
        case SB_PAGEUP: Top -= rows; break;
        case SB_PAGEDOWN: Top += rows; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: Top = LOWORD(msg.lParam); break;
        case SB_TOP: Top = 0; break;
        case SB_BOTTOM: Top = Lines(); break;
        default: return;
    }
    ShowTop();
    HDC hdc = GetDC(this);
    Draw(hdc);
    ReleaseDC(this, hdc);
}

TMoveListWindow::~TMoveListWindow() {
    if (openList == this) openList = nullptr;
}

TMoveListWindow* OpenedMoveList() {
    return openList;
}

TMoveListWindow* OpenMoveList(Window* parent) {
    if (openList) {
        ShowWindow(openList, SW_SHOW);
        return openList;
    }
    auto* list = new TMoveListWindow(parent);
    list->Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    list->Attr.X = parent->Attr.X + parent->Attr.W + 12;
    list->Attr.Y = parent->Attr.Y;
    list->Attr.W = MOVELISTWIDTH;
    list->Attr.H = MOVELISTHEIGHT;
    // Both are filled before Create because SetupWindow counts the lines to place the scroll bar.
    list->Sans = ScoreSan();
    list->FirstPly = Score.start.tomove == black;
    if (!list->Create()) {
        delete list;
        return nullptr;
    }
    // Stored only once the window exists, so a failed Create leaves openList null and the next
    // call tries again.
    openList = list;
    return list;
}

int GraphValue(size_t ply) {
    const SCOREMOVE& m = Score.moves[ply];
    // A mate's value is far past the clamp, so it lands on the edge.
    const int value = std::clamp(int(m.value), -GRAPHCLAMP, GRAPHCLAMP);
    // The value is taken from the mover's side and turned to White's: 300 after a Black move
    // becomes -300, and 5000 after a White move stays at the clamp, 1024.
    return ScoreMover(ply) == white ? value : -value;
}

void TMoveListWindow::Follow() {
    Sans = ScoreSan();
    FirstPly = Score.start.tomove == black;
    // One past the last row on purpose; ShowTop clamps it to the last full view.
    Top = Lines();
    ShowTop();
    HDC hdc = GetDC(this);
    Draw(hdc);
    ReleaseDC(this, hdc);
}

void TMoveListWindow::Paint(HDC hdc, PAINTSTRUCT&) {
    Draw(hdc);
}

void TMoveListWindow::Draw(HDC hdc) {
    RECT client;
    GetClientRect(this, &client);
    SelectObject(hdc, GetStockBrush(WHITE_BRUSH));
    PatBlt(hdc, 0, 0, client.right, client.bottom, PATCOPY);
    RECT list = ListArea();
    RECT graph = {MARGIN, client.bottom - MOVEGRAPHHEIGHT, client.right - MARGIN,
                  client.bottom - MARGIN};
    DrawList(hdc, list);
    DrawGraph(hdc, graph);
}

// Rows of "12." and the two moves from row Top on, as many as fit; the last move on a
// coloured ground.
void TMoveListWindow::DrawList(HDC hdc, const RECT& area) {
    const int rowheight = RowHeight(hdc);
    const int rows = std::max(1, int(area.bottom - area.top) / rowheight);
    // Counts cells from the first row's White column, the empty one included: Black first with 3
    // moves gives 4.
    const size_t count = FirstPly + Sans.size();
    const int first = Top;
    const int lines = std::min(Lines(), first + rows);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    HBRUSH mark = CreateSolidBrush(MARKCOLOR);
    for (int line = first; line < lines; line++) {
        const int y = area.top + (line - first) * rowheight + 1;
        const std::string number = std::to_string(Score.start.fullmove + line) + ".";
        SIZE size;
        GetTextExtentPoint(hdc, number.c_str(), int(number.size()), &size);
        TextOut(hdc, area.left + NUMBERRIGHT - MARGIN - size.cx, y, number.c_str(),
                int(number.size()));
        for (int side = 0; side < 2; side++) {
            const size_t index = size_t(line) * 2 + side;
            // With Black first, cell 0 is skipped and cell 1 shows Sans[0]; the cell after a last
            // White move is skipped too.
            if (index < FirstPly || index >= count) continue;
            const std::string& san = Sans[index - FirstPly];
            const int x = area.left + (side == 0 ? WHITECOLUMN : BLACKCOLUMN) - MARGIN;
            // The ground is painted before the text, which is drawn transparently over it.
            if (index + 1 == count) {
                GetTextExtentPoint(hdc, san.c_str(), int(san.size()), &size);
                SelectObject(hdc, mark);
                PatBlt(hdc, x - 3, y - 1, size.cx + 6, rowheight, PATCOPY);
            }
            TextOut(hdc, x, y, san.c_str(), int(san.size()));
        }
    }
    // The brush must not be selected in hdc when it is deleted, so a stock brush takes its place.
    SelectObject(hdc, GetStockBrush(WHITE_BRUSH));
    DeleteObject(mark);
}

// The frame, the zero line, and a line through the computer's values over the game.
void TMoveListWindow::DrawGraph(HDC hdc, const RECT& area) {
    HPEN frame = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN axis = CreatePen(PS_SOLID, 1, AXISCOLOR);
    HPEN values = CreatePen(PS_SOLID, 2, LINECOLOR);
    SelectObject(hdc, frame);
    SelectObject(hdc, GetStockBrush(WHITE_BRUSH));
    Rectangle(hdc, area.left, area.top, area.right, area.bottom);
    // The graph is 102 pixels high, so half is (102 - 4) / 2 = 49: a value of 1024 lies 49 pixels
    // above the middle, 256 lies 256 * 49 / 1024 = 12 above.
    const int width = area.right - area.left - 2, half = (area.bottom - area.top - 4) / 2;
    const int middle = area.top + 2 + half;
    SelectObject(hdc, axis);
    POINT zero[2] = {{area.left + 1, middle}, {area.right - 1, middle}};
    Polyline(hdc, zero, 2);
    std::vector<POINT> points;
    const size_t plies = std::max<size_t>(Score.played, 1);
    for (size_t ply = 0; ply < Score.played; ply++) {
        if (Score.moves[ply].kind != COMPUTERMOVE) continue;
        // Spaced by ply + 1 over all plies played, so the last ply reaches the right edge, and the
        // user's moves leave gaps that the line bridges.
        const int x = area.left + 1 + int((ply + 1) * size_t(width - 1) / plies);
        const int y = middle - GraphValue(ply) * half / GRAPHCLAMP;
        points.push_back({x, y});
    }
    SelectObject(hdc, values);
    // A single value gets a second point beside it, so that it shows as a short stroke.
    if (points.size() == 1) points.push_back({points[0].x + 1, points[0].y});
    // The last point is left out of a polyline: it goes on once more to include it.
    if (!points.empty()) {
        points.push_back({points.back().x + 1, points.back().y});
        Polyline(hdc, points.data(), int(points.size()));
    }
    // Frees the last pen from hdc before the three are deleted.
    SelectObject(hdc, GetStockPen(BLACK_PEN));
    DeleteObject(frame);
    DeleteObject(axis);
    DeleteObject(values);
}

// ---------------------------------------------------------------------------------------
// The main window's side.
// ---------------------------------------------------------------------------------------
void TQdlWindow::IDMMoveList(MSG&) {
    OpenMoveList(this);
}

void FollowMoveList() {
    if (openList) openList->Follow();
}
