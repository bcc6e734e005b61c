// Board geometry and drawing.
#include "display/display.h"

#include "display/drag.h"
#include "display/gdi.h"
#include "display/info.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "platform/sound.h"
#include "platform/translate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <locale.h>

int16_t LINESIZE = 16;
int16_t CHARSIZE = 7;
int16_t CAPTIONY = 0;
int16_t BORDERSIZE = 19;
RECT BoardRect;
BOARDIDTYPE Display[BOARDSIZE];

int16_t Turned = 0;
int16_t Editing = 0;
int16_t SoundOn = 1;
int16_t MultiMove = 0;
COLORTYPE ComputerColor = black;
uint8_t MaxLevel = MAXPLY;
double AverageTime = 5.0;

HWND hWndMain = nullptr;
HCURSOR CursorHand = nullptr;
HBITMAP PieceBmpArray[6][2];
HBITMAP MaskArray[6];
HBRUSH hWhiteBrush = nullptr;
HBRUSH hBlackBrush = nullptr;
BYTE WhiteSquareColors[3] = {255, 255, 255};
BYTE BlackSquareColors[3] = {192, 0, 0};

const char* const CharArray[8] = {"A", "B", "C", "D", "E", "F", "G", "H"};
const char* const NumArray[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// clang-format off
const int16_t PaintOrder[64] = {
    0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70,   // a1 up to a8
    0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,         // b8 to h8
    0x67, 0x57, 0x47, 0x37, 0x27, 0x17, 0x07,         // h7 down to h1
    0x06, 0x05, 0x04, 0x03, 0x02, 0x01,               // g1 to b1
    0x11, 0x21, 0x31, 0x41, 0x51, 0x61,               // b2 up to b7
    0x62, 0x63, 0x64, 0x65, 0x66,                     // c7 to g7
    0x56, 0x46, 0x36, 0x26, 0x16,                     // g6 down to g2
    0x15, 0x14, 0x13, 0x12,                           // f2 to c2
    0x22, 0x32, 0x42, 0x52,                           // c3 up to c6
    0x53, 0x54, 0x55,                                 // d6 to f6
    0x45, 0x35, 0x25,                                 // f5 down to f3
    0x24, 0x23,                                       // e3, d3
    0x33, 0x43,                                       // d4, d5
    0x44,                                             // e5
    0x34,                                             // e4
};
// clang-format on

// ---------------------------------------------------------------------------------------
// Squares and points.
// ---------------------------------------------------------------------------------------
POINT GetSquareXY(int square) {
    if (Turned) square ^= 0x77;
    return POINT{(square % 8) * SQUARESIZE + BORDERSIZE + 3,
                 (7 - square / 16) * SQUARESIZE + BORDERSIZE + 3};
}

int GetValidSquare(POINT p, COLORTYPE player, BOOL CheckPiece) {
    for (int square = 0; square < BOARDSIZE; square++) {
        if (!OnBoard(square)) continue;
        POINT corner = GetSquareXY(square);
        RECT r{corner.x, corner.y, corner.x + SQUARESIZE, corner.y + SQUARESIZE};
        if (!PtInRect(&r, p)) continue;
        if (Display[square].piece != empty && Display[square].color == player) return square;
        if (!CheckPiece) return square;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------
// Squares and pieces.
// ---------------------------------------------------------------------------------------
// a1 (file 0 + rank 0) is dark; mirroring the board keeps the parity.
static bool LightSquare(int square) {
    return ((square % 16) + (square / 16)) % 2 == 1;
}

COLORREF SquareColour(int square) {
    return ColorOf(LightSquare(square) ? WhiteSquareColors : BlackSquareColors);
}

void ClearSquare(int square) {
    const bool light = LightSquare(square);
    POINT p = GetSquareXY(square);
    HDC dc = GetDC(hWndMain);
    HBRUSH old = SelectObject(dc, light ? hWhiteBrush : hBlackBrush);
    PatBlt(dc, p.x, p.y, SQUARESIZE, SQUARESIZE, PATCOPY);
    SelectObject(dc, old);
    ReleaseDC(hWndMain, dc);
}

void DrawPieceImage(POINT p, HBITMAP bitmap, HBITMAP mask, DWORD Rop) {
    const SIZE s = BitmapSize(bitmap);
    HDC dc = GetDC(hWndMain);
    HDC mem = CreateCompatibleDC(dc);
    // The mask blackens the silhouette; XOR then fills it with the piece and leaves the
    // square around it alone, since the bitmap is black outside the piece.
    HBITMAP old = SelectObject(mem, mask);
    BitBlt(dc, p.x, p.y, s.cx, s.cy, mem, 0, 0, SRCAND);
    SelectObject(mem, bitmap);
    BitBlt(dc, p.x, p.y, s.cx, s.cy, mem, 0, 0, Rop);
    SelectObject(mem, old);
    DeleteDC(mem);
    ReleaseDC(hWndMain, dc);
}

void PrintPiece(int square, PIECETYPE piece, COLORTYPE color, DWORD Rop) {
    if (piece == empty) return;
    DrawPieceImage(GetSquareXY(square), PieceBmpArray[piece - 1][color], MaskArray[piece - 1], Rop);
}

static void RedrawMark(int square);

void DrawNormalBitmap(int square) {
    ClearSquare(square);
    PrintPiece(square, Display[square].piece, Display[square].color, SRCINVERT);
    RedrawMark(square);
}

void DrawInvertedBitmap(int square) {
    PrintPiece(square, Display[square].piece, Display[square].color, NOTSRCERASE);
}

// ---------------------------------------------------------------------------------------
// Frames and labels.
// ---------------------------------------------------------------------------------------
static void Line3(HDC hDC, POINT a, POINT b, POINT c) {
    const POINT points[3] = {a, b, c};
    Polyline(hDC, points, 3);
}

void DrawFrame(HDC hDC, const RECT& rect, BOOL DrawBackground) {
    const int x1 = rect.left, y1 = rect.top, x2 = rect.right, y2 = rect.bottom;
    HBRUSH oldBrush = SelectObject(hDC, GetStockBrush(DrawBackground ? LTGRAY_BRUSH : NULL_BRUSH));
    HPEN oldPen = SelectObject(hDC, GetStockPen(WHITE_PEN));
    Rectangle(hDC, x1, y1, x2, y2);

    HPEN grey = CreatePen(PS_SOLID, 1, LightGrey);
    SelectObject(hDC, grey);
    Rectangle(hDC, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    SelectObject(hDC, GetStockPen(WHITE_PEN));
    DeleteObject(grey);
    Line3(hDC, {x1 + 2, y2 - 3}, {x2 - 3, y2 - 3}, {x2 - 3, y1 + 2});

    HPEN dark = CreatePen(PS_SOLID, 1, DarkGrey);
    SelectObject(hDC, dark);
    Line3(hDC, {x1, y2 - 1}, {x2 - 1, y2 - 1}, {x2 - 1, y1});
    Line3(hDC, {x1 + 2, y2 - 3}, {x1 + 2, y1 + 2}, {x2 - 3, y1 + 2});

    SelectObject(hDC, oldBrush);
    SelectObject(hDC, oldPen);
    DeleteObject(dark);
}

void DrawBump(HDC hDC, int x, int y) {
    const int x2 = x + CHARSIZE + 2, y2 = y + LINESIZE + 1;
    HBRUSH oldBrush = SelectObject(hDC, GetStockBrush(LTGRAY_BRUSH));
    HPEN oldPen = SelectObject(hDC, GetStockPen(WHITE_PEN));
    Rectangle(hDC, x - 2, y - 1, x2, y2);
    HPEN dark = CreatePen(PS_SOLID, 1, DarkGrey);
    SelectObject(hDC, dark);
    Line3(hDC, {x - 1, y2}, {x2, y2}, {x2, y});
    SelectObject(hDC, oldBrush);
    SelectObject(hDC, oldPen);
    DeleteObject(dark);
}

static void Label(HDC dc, int x, int y, const char* text) {
    DrawBump(dc, x, y);
    TextOut(dc, x, y, text, 1);
}

void DrawAlphaNum() {
    HDC dc = GetDC(hWndMain);
    SetBkColor(dc, LightGrey);
    const int rankX = (BORDERSIZE + 3) / 2 - CHARSIZE / 2;
    int y = BORDERSIZE + 18 - LINESIZE / 2;
    for (int n = 7; n >= 0; n--, y += SQUARESIZE) Label(dc, rankX, y, NumArray[Turned ? 7 - n : n]);

    const int fileY = BORDERSIZE + 295;
    int x = BORDERSIZE + 18 - CHARSIZE / 2;
    for (int i = 0; i < 8; i++, x += SQUARESIZE) Label(dc, x, fileY, CharArray[Turned ? 7 - i : i]);
    ReleaseDC(hWndMain, dc);
}

// ---------------------------------------------------------------------------------------
// The whole board.
// ---------------------------------------------------------------------------------------
void DrawBoard() {
    SetRect(&BoardRect, BORDERSIZE, BORDERSIZE, BORDERSIZE + BOARDFRAMESIZE,
            BORDERSIZE + BOARDFRAMESIZE);
    HDC dc = GetDC(hWndMain);
    DrawFrame(dc, BoardRect, FALSE);
    ReleaseDC(hWndMain, dc);
    for (int square : PaintOrder) ClearSquare(square);
}

static bool AttackFramesShown() {
    return Level == easygame && !Editing;
}

// What is drawn on a square besides its piece and attack frame, by square: the mark drawn
// there now.
enum : int8_t { NOMARK = 0, MOVEMARK = 1, CHECKMARK = 2 };
static int8_t Marks[BOARDSIZE];
static void WantedMarks(int8_t wanted[BOARDSIZE]);
static void ShowMarks(const int8_t wanted[BOARDSIZE]);

void PrintBoard() {
    DrawBoard();
    for (int square = 0; square < BOARDSIZE; square++)
        if (OnBoard(square) && Display[square].piece != empty)
            PrintPiece(square, Display[square].piece, Display[square].color, SRCINVERT);
    DrawAlphaNum();
    // The whole board was painted bare. While a search has moves made on Board (Depth 0
    // and up) the marks stay what they were: Board then holds no position of the game.
    int8_t wanted[BOARDSIZE];
    if (Depth < 0)
        WantedMarks(wanted);
    else
        std::memcpy(wanted, Marks, BOARDSIZE);
    std::memset(Marks, NOMARK, BOARDSIZE);
    ShowMarks(wanted);
    if (AttackFramesShown()) ShowAttacks();
}

// A square has changed when another kind of piece (or none) stands there, or the same
// kind in the other colour. An empty square's stale colour does not count.
static bool SquareChanged(int square) {
    const BOARDTYPE& now = Board[square];
    const BOARDIDTYPE& shown = Display[square];
    return now.piece != shown.piece || (now.piece != empty && now.color != shown.color);
}

void UpdateBoard() {
    for (int square = 0; square < BOARDSIZE; square++) {
        if (!OnBoard(square) || !SquareChanged(square)) continue;
        // A frame on an empty square is wiped with it.
        if (Display[square].piece != empty || Marks[square]) ClearSquare(square);
        Marks[square] = 0;
        Display[square].piece = Board[square].piece;
        Display[square].color = Board[square].color;
        if (Display[square].piece != empty)
            PrintPiece(square, Display[square].piece, Display[square].color, SRCINVERT);
    }
    int8_t wanted[BOARDSIZE];
    WantedMarks(wanted);
    ShowMarks(wanted);
    if (AttackFramesShown()) ShowAttacks();
}

void InitDisplay() {
    for (int square = 0; square < BOARDSIZE; square++) {
        if (!OnBoard(square) || !SquareChanged(square)) continue;
        Display[square].piece = Board[square].piece;
        Display[square].color = Board[square].color;
    }
}

void ClearDisplay() {
    ClearInfoWindow();
    for (BOARDIDTYPE& entry : Display) entry.piece = empty;
    SetLastMove(ZeroMove);
}

// ---------------------------------------------------------------------------------------
// Attack frames of the easy level.
// ---------------------------------------------------------------------------------------
// A one-pixel outline `inset` pixels inside the square, in `colour`.
static void Outline(int square, int inset, COLORREF colour) {
    POINT p = GetSquareXY(square);
    HDC dc = GetDC(hWndMain);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH oldBrush = SelectObject(dc, GetStockBrush(NULL_BRUSH));
    HPEN oldPen = SelectObject(dc, pen);
    Rectangle(dc, p.x + inset, p.y + inset, p.x + SQUARESIZE - inset, p.y + SQUARESIZE - inset);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    ReleaseDC(hWndMain, dc);
}

// Any channel a third of the range apart shows; the default red frame on the default
// dark red square (192, 0, 0 on 192, 0, 0) does not.
static constexpr int SHOWINGDIFFERENCE = 85;

static bool Shows(COLORREF colour, COLORREF background) {
    const int dr = std::abs(GetRValue(colour) - GetRValue(background));
    const int dg = std::abs(GetGValue(colour) - GetGValue(background));
    const int db = std::abs(GetBValue(colour) - GetBValue(background));
    return std::max({dr, dg, db}) >= SHOWINGDIFFERENCE;
}

// The first of `candidates` that shows on `background`: one of its channels differs by
// at least a third of the range. Black or white, whichever shows, when none does.
static COLORREF FrameColour(std::initializer_list<COLORREF> candidates, COLORREF background) {
    for (COLORREF colour : candidates)
        if (Shows(colour, background)) return colour;
    // Every channel is at least half the range from 0 or from 255.
    return Shows(RGB(0, 0, 0), background) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void FrameSquare(int square, BOOL Defended) {
    // Where the frame's own colour would vanish: white for a covered piece, yellow for a
    // hanging one, so the two still differ.
    const COLORREF colour =
        Defended ? FrameColour({RGB(0, 0, 0), RGB(255, 255, 255)}, SquareColour(square))
                 : FrameColour({RGB(192, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255)},
                               SquareColour(square));
    Outline(square, 1, colour);
}

// Redraws the square from Board without its frame.
static void RemoveFrame(int square) {
    Board[square].attacked = 0;
    ClearSquare(square);
    PrintPiece(square, Board[square].piece, Board[square].color, SRCINVERT);
    RedrawMark(square);
}

void ShowAttacks() {
    const COLORTYPE user = ComputerColor == white ? black : white;
    for (int square = 0; square < BOARDSIZE; square++) {
        if (!OnBoard(square)) continue;
        if (Attacks(ComputerColor, square) && Board[square].piece != empty &&
            Board[square].color != ComputerColor) {
            Board[square].attacked = 1;
            FrameSquare(square, Attacks(user, square) != 0);
        } else if (Board[square].attacked == 1) {
            RemoveFrame(square);
        }
    }
}

void HideAttacks() {
    for (int square = 0; square < BOARDSIZE; square++)
        if (OnBoard(square) && Board[square].attacked == 1) RemoveFrame(square);
}

// ---------------------------------------------------------------------------------------
// Last move and check frames.
// ---------------------------------------------------------------------------------------
int16_t ShowLastMove = 0;
int16_t BoardScale = 100;
static MOVETYPE LastMove; // the move whose squares are marked; empty: none

void SetLastMove(const MOVETYPE& move) {
    LastMove = move;
}

// The frames sit inside the attack frame (1 pixel in), two pixels wide, so both show on
// a square that has both. One colour for the last move's two squares when one shows on
// both square colours.
static COLORREF MarkColour(int square, int8_t mark) {
    static constexpr COLORREF moveColours[] = {RGB(0, 128, 255), RGB(0, 176, 0), RGB(255, 0, 255)};
    static constexpr COLORREF checkColours[] = {RGB(255, 144, 0), RGB(255, 0, 255), RGB(0, 176, 0)};
    const COLORREF* colours = mark == CHECKMARK ? checkColours : moveColours;
    const COLORREF light = ColorOf(WhiteSquareColors), dark = ColorOf(BlackSquareColors);
    for (int i = 0; i < 3; i++)
        if (Shows(colours[i], light) && Shows(colours[i], dark)) return colours[i];
    return FrameColour({colours[0], colours[1], colours[2]}, SquareColour(square));
}

static void DrawMark(int square) {
    const COLORREF colour = MarkColour(square, Marks[square]);
    Outline(square, 2, colour);
    Outline(square, 3, colour);
}

static void RedrawMark(int square) {
    if (Marks[square]) DrawMark(square);
}

// The marks the position asks for: the last move's squares, then the king of the side
// to move when it is in check.
static void WantedMarks(int8_t wanted[BOARDSIZE]) {
    std::memset(wanted, NOMARK, BOARDSIZE);
    if (!ShowLastMove || Editing) return;
    if (LastMove.movpiece != empty) {
        wanted[LastMove.old] = MOVEMARK;
        wanted[LastMove.new1] = MOVEMARK;
    }
    const int kingSquare = PieceTab[Player][0].isquare;
    if (OnBoard(kingSquare) && Board[kingSquare].piece == king && Attacks(Opponent, kingSquare))
        wanted[kingSquare] = CHECKMARK;
}

// Brings the marks on screen in line with `wanted`; a square is touched only when its
// mark changes.
static void ShowMarks(const int8_t wanted[BOARDSIZE]) {
    for (int square = 0; square < BOARDSIZE; square++) {
        if (!OnBoard(square) || wanted[square] == Marks[square]) continue;
        if (Marks[square] && !wanted[square]) {
            Marks[square] = NOMARK;
            DrawNormalBitmap(square); // the attack frames follow in UpdateBoard/PrintBoard
        }
        Marks[square] = wanted[square];
        RedrawMark(square);
    }
}

// ---------------------------------------------------------------------------------------
// Status texts.
// ---------------------------------------------------------------------------------------
TInfoWindow* TInfo = nullptr;
char buf[BUFSIZE];
int16_t ShowBestLine = 1;

void ResetDisplayGlobals() {
    ResetEngineGlobals();
    Turned = 0;
    Editing = 0;
    SoundOn = 1;
    MultiMove = 0;
    ComputerColor = black;
    MaxLevel = MAXPLY;
    AverageTime = 5.0;
    ShowBestLine = 1;
    ShowLastMove = 0;
    DragAndRelease = 1;
    SetLastMove(ZeroMove);
    static constexpr BYTE light[3] = {255, 255, 255}, dark[3] = {192, 0, 0};
    std::memcpy(WhiteSquareColors, light, sizeof light);
    std::memcpy(BlackSquareColors, dark, sizeof dark);
}

int FormatFixed(char* out, int size, const char* format, ...) {
    // The panel's numbers keep their decimal point whatever locale the window system
    // has set for the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    locale_t previous = uselocale(cLocale);
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(out, size_t(size), format, args);
    va_end(args);
    uselocale(previous);
    return n;
}

// The status operations write nothing while there is no panel (window-free tests).
template <class Field> static void SetField(Field* TInfoWindow::*field, const char* text) {
    if (TInfo && TInfo->*field) (TInfo->*field)->SetText(text);
}

void PrintMove(int moveno, COLORTYPE programcolor, const MOVETYPE& move, double time) {
    // Split the time as shown, in tenths: split first and 119.97 s would read "01:60.0".
    const long tenths = std::lround(time * 10);
    const int minutes = int(tenths / 600);
    const double seconds = double(tenths % 600) / 10;
    FormatFixed(buf, BUFSIZE, "%2.2d:%#04.1f %3.3d. %s", minutes, seconds, moveno / 2 + 1,
                MoveStr(&move));
    SetField(programcolor == white ? &TInfoWindow::WhiteInfo : &TInfoWindow::BlackInfo, buf);
}

void ColorToPlay(COLORTYPE color) {
    SetField(&TInfoWindow::Color, color == white ? tr("White") : tr("Black"));
}

void PrintCurLevel() {
    if (MultiMove) {
        std::snprintf(buf, BUFSIZE, "%s", tr("Two Player"));
    } else {
        switch (Level) {
            case normal: FormatFixed(buf, BUFSIZE, tr("%1.0f sec / move"), AverageTime); break;
            case fullgametime:
                FormatFixed(buf, BUFSIZE, tr("%2.2f min / game"), AverageTime);
                break;
            case easygame: std::snprintf(buf, BUFSIZE, "%s", tr("Easy")); break;
            case infinite: std::snprintf(buf, BUFSIZE, "%s", tr("Infinte")); break;
            case plysearch: FormatFixed(buf, BUFSIZE, tr("Play-Depth = %d"), int(MaxLevel)); break;
            case matesearch: std::snprintf(buf, BUFSIZE, "%s", tr("MateSearch")); break;
            case matching: std::snprintf(buf, BUFSIZE, "%s", tr("Match users time")); break;
        }
    }
    SetField(&TInfoWindow::Level, buf);
}

void PrintNodes(const NODEVAL& nodes, double time) {
    const double count = double(NodeCount(nodes));
    char text[40];
    if (time != 0) {
        FormatFixed(text, sizeof text, "%7.1f", count / time);
        SetField(&TInfoWindow::Seconds, text);
    }
    FormatFixed(text, sizeof text, "%7.0f ", count);
    SetField(&TInfoWindow::Nodes, text);
}

void PrintBestMove(const MOVETYPE* mainline, int mainevalu) {
    buf[0] = '\0';
    if (!ShowBestLine) return;
    for (int i = 0; i < 7 && mainline[i].movpiece != empty; i++) {
        std::strcat(buf, MoveStr(&mainline[i]));
        std::strcat(buf, " ");
    }
    SetField(&TInfoWindow::BestLine, buf);
    FormatFixed(buf, BUFSIZE, "%7.2f", mainevalu / 256.0);
    SetField(&TInfoWindow::Value, buf);
}

void ClearBestLine() {
    SetField(&TInfoWindow::BestLine, "");
}

void Message(const char* str) {
    SetField(&TInfoWindow::Message, str);
}

void ClearMessage() {
    Message("");
}

void OpeningLibMsg() {
    Message(tr("Using opening library"));
}

void Warning(const char* str) {
    if (SoundOn) MessageBeep(0);
    Message(str);
}

void Error(const char* str) {
    if (SoundOn) MessageBeep(0);
    // Callers often format their message in buf itself, or point into it: the copy may
    // overlap. Longer messages are cut to what buf holds.
    const size_t n = str ? strnlen(str, BUFSIZE - 1) : 0;
    std::memmove(buf, str ? str : "", n);
    buf[n] = '\0';
    SendMessage(hWndMain, WM_COMMAND, EM_ERROR, 0);
}

void ClearInfoWindow() {
    if (TInfo) TInfo->Reset();
}

void PrintClock(const char* text) {
    SetField(&TInfoWindow::Timer, text);
}

void PrintDepth(const char* text) {
    SetField(&TInfoWindow::Depth, text);
}
