// Arrange mode's part of the board window: the edit bar, a palette of the twelve pieces
// that stands in the panel's place while the user sets up a position, and the changes a
// set-up makes to Board. The main window drives the mode (its menu, entering and leaving).
#pragma once

#include "engine/qdldefs.h"
#include "platform/window.h"

// Size of the edit bar: a 3-pixel margin round two columns of six 36-pixel cells.
inline constexpr int EDITBARWIDTH = 3 + 2 * 36 + 3;
inline constexpr int EDITBARHEIGHT = 3 + 6 * 36 + 3;
inline constexpr int PALETTECELLS = 12;

// Cells 0 to 5 hold White's king, queen, rook, bishop, knight and pawn (left column),
// 6 to 11 Black's in the same order (right column).
inline PIECETYPE CellPiece(int cell) {
    return PIECETYPE(cell % 6 + 1);
}
inline COLORTYPE CellColor(int cell) {
    return cell >= 6 ? black : white;
}
// Top-left of a cell in the edit bar's client area.
POINT PaletteCellXY(int cell);
// The cell under a client point of the edit bar, or -1.
int PaletteCellAt(POINT p);

class TEditBarWindow : public Window {
public:
    // A hidden child at the panel's place (InfoPanelOrigin), EDITBARWIDTH x EDITBARHEIGHT.
    TEditBarWindow(Window* parent, const char* title);

    // The bevelled frame, then the twelve pieces; the selected one as a negative.
    void Paint(HDC hDC, PAINTSTRUCT& ps) override;
    // Selects the cell under the mouse; a click beside the cells or on the selected one
    // changes nothing.
    void WMLButtonUp(MSG& msg);
    // Light grey background.
    void GetWindowClass(WindowClass& wc) override;

    int16_t SelectedItem = 0; // the selected cell, 0 to 11; kept between uses of the mode
    RECT EditBarRect;         // (0, 0, EDITBARWIDTH, EDITBARHEIGHT)

private:
    // Draws one cell's piece over what is there with the mask and then the bitmap.
    void DrawCell(HDC hDC, int cell, DWORD maskRop, DWORD pieceRop);
};

// One click of arrange mode on a square: a piece there is taken off (its colour stays
// in the record), an empty square gets the piece of `cell`. Nothing for a square off
// the board. The caller redraws (UpdateBoard).
void ToggleSquare(int square, int cell);
// Takes every piece off the board (all 120 entries).
void ClearPieces();
// Whether each side has exactly one king and at most 16 pieces on the board's squares.
bool PieceCountsValid();
