// The main window's layout, bitmaps and brushes.
#include "display/layout.h"

#include "display/display.h"
#include "display/gdi.h"
#include "display/info.h"
#include "platform/drawing.h"
#include "platform/window.h"

// Derives the main window's metrics, sizes and areas, and manages the piece bitmaps and square
// brushes that live in shared globals. LINESIZE and CHARSIZE come first, since BORDERSIZE and the
// panel's size are built from them and every later measure from those. The Free functions null
// each handle they delete, so the globals never keep a deleted one.
void InitMetrics(int lineSize, int charSize) {
    LINESIZE = int16_t(lineSize);
    CHARSIZE = int16_t(charSize);
    CAPTIONY = int16_t(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU));
    BORDERSIZE = int16_t(LINESIZE + 3);
}

void InitMetrics() {
    // A null window gives the screen's own DC, so the font can be measured before any window
    // exists.
    HDC dc = GetDC(nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(nullptr, dc);
    InitMetrics(tm.tmHeight + tm.tmExternalLeading, tm.tmAveCharWidth);
}

int MainWindowWidth() {
    return 4 * BORDERSIZE + INFOXSIZE + BOARDFRAMESIZE + 2 * GetSystemMetrics(SM_CXBORDER);
}

int MainWindowHeight() {
    return CAPTIONY + 2 * BORDERSIZE + INFOYSIZE + 4 + 2 * GetSystemMetrics(SM_CYBORDER);
}

void SplitClientArea(const RECT& client, RECT* mainWndRect, RECT* infoAreaRect) {
    *mainWndRect = client;
    *infoAreaRect = client;
    // The panel area is the panel plus a border on either side. With BORDERSIZE 19 and INFOXSIZE
    // 238 it takes 276, so a client 608 wide splits at x = 332.
    mainWndRect->right -= 2 * BORDERSIZE + INFOXSIZE;
    infoAreaRect->left = mainWndRect->right;
}

POINT InfoPanelOrigin() {
    // Two borders and the board fill the board area; the third border lies inside the panel area.
    // With BORDERSIZE 19 and a board of 294, x is 351, 19 right of the split.
    return POINT{3 * BORDERSIZE + BOARDFRAMESIZE, BORDERSIZE};
}

void PaintMainWindow(HDC hdc, const RECT& mainWndRect, const RECT& infoAreaRect) {
    DrawFrame(hdc, mainWndRect, FALSE);
    DrawFrame(hdc, infoAreaRect, FALSE);
    PrintBoard();
}

// Resource names of the piece bitmaps by [piece - 1][color], and of the masks by
// [piece - 1]: king, queen, rook, bishop, knight, pawn.
// clang-format off
static const char* const PieceBitmapNames[6][2] = {
    {"WKingBmp",   "BKingBmp"},
    {"WQueenBmp",  "BQueenBmp"},
    {"WRookBmp",   "BRookBmp"},
    {"WBishopBmp", "BBishopBmp"},
    {"WKnightBmp", "BKnightBmp"},
    {"WPawnBmp",   "BPawnBmp"},
};
static const char* const MaskNames[6] = {
    "KMaskBmp", "QMaskBmp", "RMaskBmp", "BMaskBmp", "KTMaskBmp", "PMaskBmp",
};
// clang-format on

void PreloadPieceBitmaps() {
    // Six pieces with two colour bitmaps and one mask each make 18 names.
    const char* names[18];
    int n = 0;
    for (int piece = 0; piece < 6; piece++) {
        for (const char* name : PieceBitmapNames[piece]) names[n++] = name;
        names[n++] = MaskNames[piece];
    }
    PreloadBitmaps(names, n);
}

BOOL LoadPieceBitmaps() {
    BOOL all = TRUE;
    for (int piece = 0; piece < 6; piece++) {
        for (int color = 0; color < 2; color++) {
            PieceBmpArray[piece][color] = LoadBitmap(PieceBitmapNames[piece][color]);
            // A failed load leaves a null slot and the loop goes on, so the remaining bitmaps are
            // still loaded.
            if (!PieceBmpArray[piece][color]) all = FALSE;
        }
        MaskArray[piece] = LoadBitmap(MaskNames[piece]);
        if (!MaskArray[piece]) all = FALSE;
    }
    return all;
}

void FreePieceBitmaps() {
    for (int piece = 0; piece < 6; piece++) {
        for (HBITMAP& bitmap : PieceBmpArray[piece]) {
            DeleteObject(bitmap);
            bitmap = nullptr;
        }
        DeleteObject(MaskArray[piece]);
        MaskArray[piece] = nullptr;
    }
}

void MakeSquareBrushes() {
    FreeSquareBrushes();
    hWhiteBrush = CreateSolidBrush(ColorOf(WhiteSquareColors));
    hBlackBrush = CreateSolidBrush(ColorOf(BlackSquareColors));
}

void FreeSquareBrushes() {
    if (hWhiteBrush) DeleteObject(hWhiteBrush);
    if (hBlackBrush) DeleteObject(hBlackBrush);
    // Nulling lets MakeSquareBrushes and a later free run again without deleting a brush twice.
    hWhiteBrush = hBlackBrush = nullptr;
}

HBRUSH MakeBackgroundBrush(HBITMAP* bitmap) {
    *bitmap = LoadBitmap("BKBrushBmp");
    return *bitmap ? CreatePatternBrush(*bitmap) : nullptr;
}
