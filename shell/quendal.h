// The program's frame: the application object and the main window, which holds the
// board on the left and the information panel on the right, owns the menu bars, piece
// bitmaps and square brushes, turns clicks on the board into moves, starts the
// computer's turn and decides whether the program may close.
//
// Every command of the menus is a member of TQdlWindow, bound by its number in the
// constructor's response table. The handlers live in several files: the window itself
// (quendal.cpp), the board clicks and the computer's turn (turn.cpp), new game, undo,
// redo, the level check marks and the dialogs of errors and of the game's end
// (gamecmds.cpp), and the other menu commands and arrange mode (the commands files).
// Whether the computer's turn runs is the global WhoseTurn (engine/qdldefs.h).
#pragma once

#include "engine/qdldefs.h"
#include "platform/application.h"
#include "platform/window.h"

class TInfoWindow;
class TEditBarWindow;

// The application: the accelerator table and the main window.
class TQdl : public Application {
public:
    TQdl(const char* name, int argc, char** argv);
    void InitInstance() override;
    void InitMainWindow() override;
};

class TQdlWindow : public Window {
public:
    TQdlWindow(Window* parent, const char* title);
    ~TQdlWindow() override;

    BOOL CanClose() override;
    void GetWindowClass(WindowClass& wc) override;
    void SetupWindow() override;
    void Paint(HDC hdc, PAINTSTRUCT& ps) override;

    // The computer's turn: the thinking menu, ProgramMove, the main menu back, and the
    // end dialog when the game is over; a close asked for meanwhile is done afterwards.
    void ComputersTurn();
    // The end-of-game dialog: Yes posts "&New", anything else the exit command.
    void EndGame();

    // Mouse and timer.
    void WMLButtonDown(MSG& msg);
    void WMMouseMove(MSG& msg);
    void WMTimer(MSG& msg);

    // "&File".
    void CMNewGame(MSG& msg);
    void CMRestoreGame(MSG& msg);
    void CMSaveGame(MSG& msg);
    void CMSaveGameAs(MSG& msg);
    void Exit(MSG& msg);
    // "&Edit".
    void UndoMove(MSG& msg);
    void RedoUndo(MSG& msg);
    void IDMMovePieces(MSG& msg);
    // "&Level".
    void IDMEasy(MSG& msg);
    void IDMMoveTime(MSG& msg);
    void IDMTotalTime(MSG& msg);
    void IDMMatching(MSG& msg);
    void IDMInfiniteSearch(MSG& msg);
    void IDMPlySearch(MSG& msg);
    void IDMMateSearch(MSG& msg);
    // "&Options".
    void IDMDemo(MSG& msg);
    void IDMPieceValues(MSG& msg);
    void IDMSound(MSG& msg);
    // "&Display".
    void IDMColors(MSG& msg);
    void IDMReverseBoard(MSG& msg);
    void IDMBestLine(MSG& msg);
    // Items of the bar.
    void IDMPass(MSG& msg);
    void IDMHint(MSG& msg);
    // "&Help".
    void Help(MSG& msg);
    void HowTo(MSG& msg);
    void About(MSG& msg);
    // Arrange mode ("QuendalE" and the board clicks while it is on).
    void EMDone(MSG& msg);
    void EMClear(MSG& msg);
    void EMCancel(MSG& msg);
    void IDMWhiteTurn(MSG& msg);
    void IDMBlackTurn(MSG& msg);
    void DoEdit();
    void NormalSetup();
    // Makes the edit bar child (TEditBar) in the constructor.
    void CreateEditBar();
    // The error dialog on buf (command 24344, sent by Error).
    void EMError(MSG& msg);
    // Mouse modes: drag (the piece follows the mouse) and select (it shows inverted).
    void IDMMouseDrag(MSG& msg);
    void IDMMouseSelect(MSG& msg);
    void IDMAutoPlay(MSG& msg);

    // The check mark of a level's item on and off.
    void CheckLevelMenu(LEVELTYPE level);
    void UnCheckLevelMenu(LEVELTYPE level);

    TInfoWindow* TInfo = nullptr;       // the information panel (a child)
    TEditBarWindow* TEditBar = nullptr; // the piece palette of arrange mode (a child)
    int16_t NewGame = 1;                // 1: the game has no file name yet
    char* FileName = nullptr;           // FILENAMESIZE characters
    RECT MainWndRect{};                 // client area of the board
    RECT InfoAreaRect{};                // client area of the panel
    HMENU hMenu = nullptr;              // "Quendal"
    HMENU hThinkMenu = nullptr;         // "QuendalT"
    HMENU hEditMenu = nullptr;          // "QuendalE"
    int16_t MoveStartSquare = 0, MoveEndSquare = 0;
    COLORTYPE CurPlayer = white;    // whose pieces the user may pick up
    int16_t GotStartSquare = 0;     // a start square has been chosen
    HBRUSH hBKBrush = nullptr;      // the background pattern brush
    HBITMAP hBKBrushBmp = nullptr;  // and its bitmap
    int16_t Modified = 0;           // arrange mode: a square was changed
    int16_t EditingBoard = 0;       // arrange mode is on
    BOARDTYPE* SaveBoard = nullptr; // arrange mode: the board when it began
    int16_t Dragging = 1;           // 1 drag mode, 0 select mode

    static constexpr int FILENAMESIZE = 160;

private:
    // The response table: every message and command above bound to its member.
    void BindResponses();
};

// The caption of the main window.
inline constexpr char MAINTITLE[] = "Quendal V1.2";
