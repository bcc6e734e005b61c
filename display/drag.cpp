// Dragging and sliding piece images.
#include "display/drag.h"

#include "display/display.h"
#include "display/gdi.h"
#include "platform/drawing.h"
#include "platform/msgbox.h"
#include "platform/translate.h"
#include "platform/window.h"

#include <algorithm>

int16_t DragAndRelease = 1;

static int16_t IsDragging = 0;        // a mouse drag runs (DragStart to DragEnd)
static HBITMAP hDragPiece = nullptr;  // the bitmap being moved
static HBITMAP hDragMask = nullptr;   // its mask
static HDC hSaveDC = nullptr;         // the copy of the screen under the image
static HBITMAP hOldBmp = nullptr;     // hSaveDC's own first bitmap
static POINT LastPoint;               // top-left of the image as drawn (of the copy)
static int DragSquare = -1;           // the square the dragged piece was picked up from
static HCURSOR hPrevCursor = nullptr; // the cursor before the pointer was hidden
// Step divider of the line walk; it keeps its phase from one slide to the next.
static int16_t Count = 2;

// The image is centred on the mouse point.
static constexpr int HALFSQUARE = SQUARESIZE / 2;

// The background copies take their size from the white king, the drawing from the piece.
static SIZE SaveSize() {
    return BitmapSize(PieceBmpArray[king - 1][white]);
}

static void PickImage(int square) {
    hDragPiece = PieceBmpArray[Board[square].piece - 1][Board[square].color];
    hDragMask = MaskArray[Board[square].piece - 1];
}

static void HidePointer() {
    hPrevCursor = SetCursor(CURSOR_NONE);
    SetClassCursor(hWndMain, CURSOR_NONE);
}

static void ShowPointer() {
    SetCursor(hPrevCursor);
    SetClassCursor(hWndMain, hPrevCursor);
}

BOOL DragActive() {
    return IsDragging;
}

// ---------------------------------------------------------------------------------------
// The floating image.
// ---------------------------------------------------------------------------------------
void SaveBackground(POINT& p) {
    const SIZE s = SaveSize();
    LastPoint = p;
    HDC dc = GetDC(hWndMain);
    hSaveDC = CreateCompatibleDC(dc);
    hOldBmp = SelectObject(hSaveDC, CreateCompatibleBitmap(dc, s.cx, s.cy));
    BitBlt(hSaveDC, 0, 0, s.cx, s.cy, dc, p.x, p.y, SRCCOPY);
    ReleaseDC(hWndMain, dc);
}

// Frees the background copy without drawing it.
static void DiscardBackground() {
    DeleteObject(SelectObject(hSaveDC, hOldBmp));
    DeleteDC(hSaveDC);
    hSaveDC = nullptr;
}

void RestoreBackground() {
    const SIZE s = SaveSize();
    HDC dc = GetDC(hWndMain);
    BitBlt(dc, LastPoint.x, LastPoint.y, s.cx, s.cy, hSaveDC, 0, 0, SRCCOPY);
    ReleaseDC(hWndMain, dc);
    DiscardBackground();
}

void ShowPiece(POINT& p) {
    DrawPieceImage(p, hDragPiece, hDragMask, SRCINVERT);
}

BOOL Intersect(const RECT& r1, const RECT& r2) {
    // The corner pixels of r1: its right and bottom edges lie just outside it, and taking
    // them would count places that only touch on the left or above as overlapping.
    const POINT corners[4] = {{r1.left, r1.top},
                              {r1.left, r1.bottom - 1},
                              {r1.right - 1, r1.bottom - 1},
                              {r1.right - 1, r1.top}};
    for (const POINT& corner : corners)
        if (PtInRect(&r2, corner)) return TRUE;
    return FALSE;
}

// Moves the image between overlapping places: the old image is erased and the new one
// drawn in a work area covering both, which reaches the screen in one copy.
static void ComposeMove(POINT& p, const RECT& r1, const RECT& r2) {
    const SIZE s = SaveSize();
    const SIZE piece = BitmapSize(hDragPiece);
    HDC dc = GetDC(hWndMain);

    HDC newSave = CreateCompatibleDC(dc);
    HBITMAP newOld = SelectObject(newSave, CreateCompatibleBitmap(dc, s.cx, s.cy));

    const RECT u{std::min(r1.left, r2.left), std::min(r1.top, r2.top), std::max(r1.right, r2.right),
                 std::max(r1.bottom, r2.bottom)};
    const int uw = u.right - u.left, uh = u.bottom - u.top;
    HDC work = CreateCompatibleDC(dc);
    HBITMAP workBmp = CreateCompatibleBitmap(dc, uw, uh);
    HBITMAP workOld = SelectObject(work, workBmp);
    const int newX = r1.left - u.left, newY = r1.top - u.top;

    // Step 1. The screen under both places.
    BitBlt(work, 0, 0, uw, uh, dc, u.left, u.top, SRCCOPY);
    // Step 2. Erase the old image.
    BitBlt(work, r2.left - u.left, r2.top - u.top, s.cx, s.cy, hSaveDC, 0, 0, SRCCOPY);
    // Step 3. The new background copy.
    BitBlt(newSave, 0, 0, s.cx, s.cy, work, newX, newY, SRCCOPY);
    // Step 4. The image at the new place; the old copy's bitmap goes.
    DeleteObject(SelectObject(hSaveDC, hDragMask));
    BitBlt(work, newX, newY, piece.cx, piece.cy, hSaveDC, 0, 0, SRCAND);
    SelectObject(hSaveDC, hDragPiece);
    BitBlt(work, newX, newY, piece.cx, piece.cy, hSaveDC, 0, 0, SRCINVERT);
    // Step 5. One screen update for erase and redraw.
    BitBlt(dc, u.left, u.top, uw, uh, work, 0, 0, SRCCOPY);
    ReleaseDC(hWndMain, dc);
    // Step 6. The new copy takes the old one's place.
    SelectObject(hSaveDC, hOldBmp);
    DeleteDC(hSaveDC);
    hSaveDC = newSave;
    hOldBmp = newOld;
    LastPoint = p;
    // Step 7. The work area goes.
    SelectObject(work, workOld);
    DeleteObject(workBmp);
    DeleteDC(work);
}

void UpdateScreen(POINT& p) {
    const SIZE s = SaveSize();
    const RECT r1{p.x, p.y, p.x + s.cx, p.y + s.cy};
    const RECT r2{LastPoint.x, LastPoint.y, LastPoint.x + s.cx, LastPoint.y + s.cy};
    if (Intersect(r1, r2)) {
        ComposeMove(p, r1, r2);
        return;
    }
    RestoreBackground();
    SaveBackground(p);
    ShowPiece(p);
}

void RETURNHOME(int X, int Y, LPSTR) {
    if (Count != 0) {
        Count--;
        return;
    }
    Count = 2;
    POINT p{X, Y};
    UpdateScreen(p);
}

// ---------------------------------------------------------------------------------------
// Dragging.
// ---------------------------------------------------------------------------------------
void DragStart(int square, POINT& point) {
    // Only a piece can be picked up (a caller that went by a stale Display could ask for
    // an empty square, which has no image).
    if (IsDragging || Board[square].piece == empty) return;
    POINT p{point.x - HALFSQUARE, point.y - HALFSQUARE};
    DragSquare = square;
    PickImage(square);
    HidePointer();
    SetCapture(hWndMain);
    ClearSquare(square);
    SaveBackground(p);
    ShowPiece(p);
    IsDragging = 1;
}

void Drag(POINT& p) {
    if (!IsDragging) return;
    POINT place{p.x - HALFSQUARE, p.y - HALFSQUARE};
    UpdateScreen(place);
}

void DragEnd(BOOL ValidMove) {
    if (!IsDragging) return;
    // The walk starts where the image is drawn and ends on its own square.
    if (!ValidMove) {
        const POINT home = GetSquareXY(DragSquare);
        LineDDA(LastPoint.x, LastPoint.y, home.x, home.y, RETURNHOME, nullptr);
    }
    RestoreBackground();
    ShowPointer();
    ReleaseCapture();
    IsDragging = 0;
}

// ---------------------------------------------------------------------------------------
// Sliding.
// ---------------------------------------------------------------------------------------
void SlidePiece(int end, int start) {
    if (Board[start].piece == empty) return;
    POINT p1 = GetSquareXY(start);
    if (IsDragging) {
        MessageBox(nullptr, tr("SlidePiece called before DragEnd"), tr("Quendal"), MB_OK);
        // The slide's background copy would replace the drag's, and the drag's end would
        // then draw from a freed copy: put the carried piece back on its square first.
        DragEnd(TRUE);
        DrawNormalBitmap(DragSquare);
    }
    PickImage(start);
    HidePointer();
    ClearSquare(start);
    SaveBackground(p1);
    ShowPiece(p1);
    POINT p2 = GetSquareXY(end);
    LineDDA(p1.x, p1.y, p2.x, p2.y, RETURNHOME, nullptr);
    UpdateScreen(p2);
    // The piece stays drawn on the target square until the board is updated.
    DiscardBackground();
    ShowPointer();
}
