// The board window's displays: board geometry and drawing, the status texts of the
// information panel and the error report.
//
// Game logic never draws. It changes the engine's Board and then calls UpdateBoard; it
// writes texts only through the Print... / Message / Warning / Error operations below.
// All drawing is immediate: each operation takes the main window's device context, draws
// and releases it, which puts the pixels on screen at once.
//
// Texts: the operations show their `str` arguments as given, so callers wrap their own
// texts in tr(); the texts made here ("White", the level names, ...) are wrapped here.
// Numbers keep their fixed formats whatever the locale.
#pragma once

#include "engine/movestr.h"
#include "engine/qdldefs.h"
#include "platform/drawing.h"
#include "platform/types.h"

class TInfoWindow;

// ---------------------------------------------------------------------------------------
// Geometry (pixels). The square is the size of the piece bitmaps.
// ---------------------------------------------------------------------------------------
inline constexpr int SQUARESIZE = 36;
// The board frame: 3 + 8 x 36 + 3 pixels on each side.
inline constexpr int BOARDFRAMESIZE = 294;

// Text line height (height + external leading of the screen font) and average character
// width; height of caption plus menu bar; margin between client edge and board frame
// (LINESIZE + 3). Written by the main window at set-up (the board demo sets them too),
// through InitMetrics (display/layout.h), before any window exists.
extern int16_t LINESIZE;
extern int16_t CHARSIZE;
extern int16_t CAPTIONY;
extern int16_t BORDERSIZE;
// The board frame: (BORDERSIZE, BORDERSIZE) to BORDERSIZE + 294. Written by DrawBoard.
extern RECT BoardRect;

// What is drawn on a square now; piece empty = the bare square (colour then meaningless).
struct BOARDIDTYPE {
    PIECETYPE piece;
    COLORTYPE color;
};
// The picture of every square, by square number (only the 64 on-board entries mean
// anything). Written by UpdateBoard, InitDisplay and ClearDisplay only.
extern BOARDIDTYPE Display[BOARDSIZE];

// The main window, which every drawing operation draws into. Written by the main window
// at set-up (the board demo sets it too).
extern HWND hWndMain;
// The hand, the main window's cursor in every state (the program puts it back after a
// turn). Written by the main window's frame (TBoardWindow) when its class is made; null
// until then (the cursor is then left alone).
extern HCURSOR CursorHand;
// Piece bitmaps by [piece - 1][color] (36 x 36, black outside the piece) and the masks by
// [piece - 1] (black on the silhouette, white elsewhere; one for both colours). Written
// by the main window at set-up (the board demo sets them too), through LoadPieceBitmaps.
extern HBITMAP PieceBmpArray[6][2];
extern HBITMAP MaskArray[6];
// Solid brushes of the light and dark squares, made from the colour triples below.
// Written by the main window at set-up (the board demo sets them too), through
// MakeSquareBrushes, and by the colour dialog.
extern HBRUSH hWhiteBrush;
extern HBRUSH hBlackBrush;
// Colours of the light and dark squares: red, green, blue. 255,255,255 and 192,0,0 at
// first; the settings file and the colour dialog write them.
extern BYTE WhiteSquareColors[3];
extern BYTE BlackSquareColors[3];

// The flags and settings the display defines (engine/qdldefs.h: MaxLevel, AverageTime,
// MultiMove, ComputerColor, SoundOn, Turned, Editing), ShowBestLine, ShowLastMove (and
// the last move), DragAndRelease and the square
// colours back to their values before start-up, the engine's too (ResetEngineGlobals).
// The brushes are not remade. For tests.
void ResetDisplayGlobals();

// Coordinate labels: "A" to "H" for the files, "1" to "8" for the ranks.
extern const char* const CharArray[8];
extern const char* const NumArray[8];

// The 64 squares in the order DrawBoard paints them: a spiral from a1 inwards.
extern const int16_t PaintOrder[64];

// ---------------------------------------------------------------------------------------
// Board drawing.
// ---------------------------------------------------------------------------------------
// Top-left pixel of the square in client coordinates, in the current orientation.
POINT GetSquareXY(int square);
// The square under `p` (client coordinates), or -1. With CheckPiece, only a square whose
// Display entry holds one of player's pieces counts.
int GetValidSquare(POINT p, COLORTYPE player, BOOL CheckPiece);
// Paints the bare square in its colour.
void ClearSquare(int square);
// Draws a piece image with its top-left at p (client coordinates): the mask with SRCAND,
// then the bitmap with Rop. The board's pieces and the dragged or sliding one share it.
void DrawPieceImage(POINT p, HBITMAP bitmap, HBITMAP mask, DWORD Rop);
// Draws the piece on the square: mask with SRCAND, then the bitmap with Rop (SRCINVERT
// normally, NOTSRCERASE for the selection negative). An empty piece draws nothing.
void PrintPiece(int square, PIECETYPE piece, COLORTYPE color, DWORD Rop);
// Redraws the square from Display: bare square, then its piece.
void DrawNormalBitmap(int square);
// Draws the square's Display piece with NOTSRCERASE over what is there: the photographic
// negative of the whole square (the selection look).
void DrawInvertedBitmap(int square);
// The bevelled three-ring frame on `rect` (right and bottom exclusive); fills it light
// grey when DrawBackground.
void DrawFrame(HDC hDC, const RECT& rect, BOOL DrawBackground);
// The raised plate behind one label character whose cell's top-left is (x, y).
void DrawBump(HDC hDC, int x, int y);
// The rank numbers left of the board and the file letters under it.
void DrawAlphaNum();
// Sets BoardRect, draws the frame and the 64 bare squares in the spiral order.
void DrawBoard();
// Full redraw from Display: board, pieces, labels and (easy level) attack frames.
void PrintBoard();
// Redraws exactly the squares whose Board contents differ from Display and copies them
// into Display; then the attack frames at the easy level (not in arrange mode).
void UpdateBoard();
// Copies Board into Display without drawing.
void InitDisplay();
// Resets the information panel, then empties Display.
void ClearDisplay();
// The attack frame on the square: black when Defended, red when not; where that colour
// would not show on the square's colour, the frame takes one that does.
void FrameSquare(int square, BOOL Defended);
// Frames every user's piece that the computer attacks; removes frames no longer due.
void ShowAttacks();
// Removes every attack frame.
void HideAttacks();

// ---------------------------------------------------------------------------------------
// Frames on the last move and a king in check.
// ---------------------------------------------------------------------------------------
// 1: the two squares of the game's last move and the king of the side to move, when it
// is in check, are framed. 0 at first; the settings file and the "Show &Last Move"
// command write it.
extern int16_t ShowLastMove;
// The size of the whole program in percent of the screen's own scale: 100, 150 or 200.
// 100 at first; the settings file and the "Board Si&ze" items write it.
extern int16_t BoardScale;
// The move whose squares the last-move frames mark (ZeroMove: none); the next
// UpdateBoard or PrintBoard shows it. Called by move entry and take-back after each
// change of the game, and (with ZeroMove) for a new game or position.
void SetLastMove(const MOVETYPE& move);
// The colour of the bare square.
COLORREF SquareColour(int square);

// ---------------------------------------------------------------------------------------
// Status texts. Each sets one field of the information panel (TInfo) at once.
// ---------------------------------------------------------------------------------------
// The command the main window is sent by Error (WM_COMMAND, no control); its handler
// shows `buf` in a modal error dialog and returns when the user has closed it.
inline constexpr UINT EM_ERROR = 24344;
// Capacity of buf, the terminating zero included.
inline constexpr int BUFSIZE = 280;

// The information panel, target of all status text. Written by the main window's
// constructor (the board demo sets it too).
extern TInfoWindow* TInfo;
// Shared scratch text: Error, PrintMove, PrintCurLevel and PrintBestMove format into it,
// and other code uses it too; valid only until its next user.
extern char buf[BUFSIZE];
// 1: PrintBestMove shows the best line and value. 1 at first; the "Show BestLine"
// command toggles it.
extern int16_t ShowBestLine;

// snprintf in the C locale: the panel's fixed number formats whatever the process's locale.
int FormatFixed(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// "mm:ss.s nnn. <move>" into WhiteInfo (programcolor white) or BlackInfo (black); moveno
// counts half-moves from 0, time is that side's clock total in seconds.
void PrintMove(int moveno, COLORTYPE programcolor, const MOVETYPE& move, double time);
// "White" or "Black" into Color.
void ColorToPlay(COLORTYPE color);
// The current level's text into Level ("Two Player" in two-player mode).
void PrintCurLevel();
// Node count into Nodes ("%7.0f "), nodes per second into Seconds ("%7.1f"; left as it
// was when time is 0).
void PrintNodes(const NODEVAL& nodes, double time);
// Up to 7 moves of mainline (ended by its first empty move) into BestLine and
// mainevalu / 256 ("%7.2f") into Value; nothing at all when ShowBestLine is 0.
void PrintBestMove(const MOVETYPE* mainline, int mainevalu);
// BestLine <- "".
void ClearBestLine();
// Message <- str.
void Message(const char* str);
// Message <- "".
void ClearMessage();
// Message <- "Using opening library".
void OpeningLibMsg();
// Beep when SoundOn, then Message(str).
void Warning(const char* str);
// Beep when SoundOn, copy str into buf (cut to 279 characters) and send EM_ERROR to the
// main window; returns once the error dialog is closed.
void Error(const char* str);
// Resets the whole panel (TInfoWindow::Reset).
void ClearInfoWindow();
// The running clock's text into Timer, and the depth / root-move text into Depth, by
// the no-erase fields' writer rule (display/info.h).
void PrintClock(const char* text);
void PrintDepth(const char* text);
