// The layout of the main window, in one place for the board demo and the main window:
// metrics, outer size, the split of the client area into board and panel areas, the
// panel's place, and the bitmaps and brushes the board is drawn with.
//
// Order at start-up: InitMetrics (before any window exists), construct the panel
// (it computes INFOXSIZE / INFOYSIZE), MainWindowWidth / MainWindowHeight for the window's
// attributes; once the window exists, hWndMain, LoadPieceBitmaps, MakeSquareBrushes and
// SplitClientArea. At the end FreeSquareBrushes and FreePieceBitmaps.
#pragma once

#include "platform/types.h"

// LINESIZE, CHARSIZE, CAPTIONY and BORDERSIZE from the screen font and system metrics.
void InitMetrics();
// The same from given font metrics (tests, other fonts).
void InitMetrics(int lineSize, int charSize);

// Outer size of the main window: 4 x BORDERSIZE + INFOXSIZE + 294 (+ borders) wide,
// CAPTIONY + 2 x BORDERSIZE + INFOYSIZE + 4 (+ borders) high.
int MainWindowWidth();
int MainWindowHeight();
// Where the main window is put on the screen.
inline constexpr int MAINWINDOWX = 5;
inline constexpr int MAINWINDOWY = 5;

// The board area (the client rectangle less 2 x BORDERSIZE + INFOXSIZE on the right) and
// the panel area (the rest) of a client rectangle.
void SplitClientArea(const RECT& client, RECT* mainWndRect, RECT* infoAreaRect);
// Top-left of the panel (and the edit bar) in the main window's client area.
POINT InfoPanelOrigin();
// What the main window's Paint draws: the two frames, then the whole board.
void PaintMainWindow(HDC hdc, const RECT& mainWndRect, const RECT& infoAreaRect);

// Starts reading the piece bitmaps and masks in the background, for LoadPieceBitmaps.
void PreloadPieceBitmaps();
// The twelve piece bitmaps and six masks into PieceBmpArray / MaskArray. Answers FALSE
// when one is missing from the resources.
BOOL LoadPieceBitmaps();
void FreePieceBitmaps();
// hWhiteBrush / hBlackBrush from WhiteSquareColors / BlackSquareColors (the old ones are
// deleted first, so the colour dialog calls it too).
void MakeSquareBrushes();
void FreeSquareBrushes();
// The window background: a pattern brush of the bitmap "BKBrushBmp" (null when
// missing). The caller keeps and deletes both.
HBRUSH MakeBackgroundBrush(HBITMAP* bitmap);
