// The edit bar of arrange mode and the changes a set-up makes to the board.
#include "display/edit.h"

#include "display/display.h"
#include "display/gdi.h"
#include "display/layout.h"

// Keeps the edit bar's palette and applies arrange-mode clicks to Board. A cell number links it
// all: PaletteCellXY turns it into a pixel place, which hit testing and drawing both use, and
// CellPiece and CellColor turn it into a piece. SelectedItem changes on a click in the bar, while
// the functions that change Board draw nothing themselves.
POINT PaletteCellXY(int cell) {
    return POINT{cell < 6 ? 3 : 3 + SQUARESIZE, (cell % 6) * SQUARESIZE + 3};
}

int PaletteCellAt(POINT p) {
    for (int cell = 0; cell < PALETTECELLS; ++cell) {
        const POINT at = PaletteCellXY(cell);
        RECT r;
        SetRect(&r, at.x, at.y, at.x + SQUARESIZE, at.y + SQUARESIZE);
        // PtInRect leaves out the right and bottom edges, so a pixel on a shared border belongs to
        // one cell only.
        if (PtInRect(&r, p)) return cell;
    }
    return -1;
}

TEditBarWindow::TEditBarWindow(Window* parent, const char* title) : Window(parent, title) {
    Attr.Style = WS_CHILD;
    const POINT origin = InfoPanelOrigin();
    Attr.X = origin.x;
    Attr.Y = origin.y;
    Attr.W = EDITBARWIDTH;
    Attr.H = EDITBARHEIGHT;
    SetRect(&EditBarRect, 0, 0, EDITBARWIDTH, EDITBARHEIGHT);
    OnMessage(WM_LBUTTONUP, &TEditBarWindow::WMLButtonUp);
}

void TEditBarWindow::GetWindowClass(WindowClass& wc) {
    Window::GetWindowClass(wc);
    wc.Background = GetStockBrush(LTGRAY_BRUSH);
}

void TEditBarWindow::DrawCell(HDC hDC, int cell, DWORD maskRop, DWORD pieceRop) {
    const POINT at = PaletteCellXY(cell);
    HDC mem = CreateCompatibleDC(hDC);
    HBITMAP old = SelectObject(mem, MaskArray[CellPiece(cell) - 1]);
    BitBlt(hDC, at.x, at.y, SQUARESIZE, SQUARESIZE, mem, 0, 0, maskRop);
    SelectObject(mem, PieceBmpArray[CellPiece(cell) - 1][CellColor(cell)]);
    BitBlt(hDC, at.x, at.y, SQUARESIZE, SQUARESIZE, mem, 0, 0, pieceRop);
    // The shared piece bitmap must leave the memory DC before that DC is deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
}

void TEditBarWindow::Paint(HDC hDC, PAINTSTRUCT&) {
    DrawFrame(hDC, EditBarRect, TRUE);
    for (int cell = 0; cell < PALETTECELLS; ++cell)
        DrawCell(hDC, cell, SRCAND, cell == SelectedItem ? NOTSRCERASE : SRCINVERT);
}

void TEditBarWindow::WMLButtonUp(MSG&) {
    POINT p;
    // The cursor position is in screen coordinates and must be converted before the hit test.
    GetCursorPos(&p);
    ScreenToClient(this, &p);
    const int cell = PaletteCellAt(p);
    if (cell < 0 || cell == SelectedItem) return;
    HDC hDC = GetDC(this);
    // Over the negative, the mask by SRCERASE gives black on the silhouette and the plain
    // background round it; the XOR then puts the piece back.
    DrawCell(hDC, SelectedItem, SRCERASE, SRCINVERT);
    // Changed only now, because the call above still needs the old cell to restore it.
    SelectedItem = int16_t(cell);
    DrawCell(hDC, SelectedItem, SRCAND, NOTSRCERASE);
    ReleaseDC(this, hDC);
}

void ToggleSquare(int square, int cell) {
    if (square < 0 || square >= BOARDSIZE || !OnBoard(square)) return;
    // An occupied square is only emptied, whatever cell is selected, so replacing a piece takes
    // two clicks.
    if (Board[square].piece != empty) {
        Board[square].piece = empty;
        return;
    }
    Board[square].piece = CellPiece(cell);
    Board[square].color = CellColor(cell);
}

void ClearPieces() {
    for (BOARDTYPE& square : Board) square.piece = empty;
}

bool PieceCountsValid() {
    int pieces[2] = {0, 0}, kings[2] = {0, 0};
    for (int square = 0; square < BOARDSIZE; ++square) {
        // Emptied squares keep their old colour, so they must be skipped before the colour is used
        // as an index.
        if (!OnBoard(square) || Board[square].piece == empty) continue;
        ++pieces[Board[square].color];
        if (Board[square].piece == king) ++kings[Board[square].color];
    }
    return pieces[white] <= 16 && kings[white] == 1 && pieces[black] <= 16 && kings[black] == 1;
}
