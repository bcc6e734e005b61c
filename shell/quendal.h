// The program's frame: the application object and the main window, which holds the
// board on the left and the information panel on the right, owns the menu bars, piece
// bitmaps and square brushes, starts the computer's turn and decides whether the program
// may close.
//
// Every command of the menus is a member of TQdlWindow, bound by its number in the
// constructor's response table. Where a command has logic of its own the member passes it
// on: the clicks that make the user's move to TMoveInput (moveinput), arrange mode to
// TArrangeMode (arrange), the game's file to TGameFiles (gamefiles), the levels to
// ChooseLevel (levels). The window's own handlers are in quendal.cpp (the window itself),
// turn.cpp (the board's clicks and the computer's turn), gamecmds.cpp (new game, undo,
// redo, exit, the level check marks, the error dialog) and commands.cpp (options,
// display, the bar's items, help and the windows they open).
// Whether the computer's turn runs is the global WhoseTurn (engine/qdldefs.h).
#pragma once

#include <string>

#include "display/boardwindow.h"
#include "engine/qdldefs.h"
#include "platform/application.h"
#include "shell/arrange.h"
#include "shell/gamefiles.h"
#include "shell/gametext.h"
#include "shell/levels.h"
#include "shell/moveinput.h"

// The application: the accelerator table, the main window and the game it starts with.
class TQdl : public Application {
public:
    TQdl(const char* name, int argc, char** argv);
    // Once the window is up with its new game, StartFile (when given) is opened as
    // "&Restore..." opens a file, or as "&Import PGN..." imports one named *.pgn; a
    // refused one leaves the new game.
    void InitInstance() override;
    void InitMainWindow() override;

    std::string StartFile; // a game from the command line; empty for none
};

// The frame (layout, panel, bitmaps, brushes, cursor, painting) is TBoardWindow's; the
// main window adds the menus, the game and the commands.
class TQdlWindow : public TBoardWindow {
public:
    TQdlWindow(Window* parent, const char* title);
    ~TQdlWindow() override;

    BOOL CanClose() override;
    // The frame's set-up, then the menus, the search's hooks and the first game (Talk).
    void SetupWindow() override;

    // The computer's turn: the thinking menu, ProgramMove, the main menu back, and the
    // end dialog when the game is over; a close asked for meanwhile is done afterwards.
    void ComputersTurn();
    // The end-of-game dialog: Yes posts "&New", anything else the exit command.
    void EndGame();
    // The computer moves for the side to move and the user then plays the other side.
    void ComputerMovesForTheSideToMove();
    // Greys "&Redo" when no taken-back move is left to replay: after anything that enters
    // a move (the user's, the computer's turn) or aligns the record on the current move.
    void GreyRedoWhenNothingLeft();
    // The user's move was entered (by two presses, a drag and release or typed): the
    // computer's turn, the end of the game, or the other side's turn in two-player mode.
    void UserMoved();

    // Mouse and timer; in arrange mode a click edits the square under the mouse.
    void WMLButtonDown(MSG& msg);
    void WMLButtonUp(MSG& msg);
    // Keys: a move typed in the message row (characters, Backspace, Escape, Enter).
    void WMChar(MSG& msg);
    void WMKeyDown(MSG& msg);
    void WMMouseMove(MSG& msg);
    void WMTimer(MSG& msg);

    // "&File".
    void CMNewGame(MSG& msg);
    void CMRestoreGame(MSG&) { Files.Restore(); }
    void CMSaveGame(MSG&) { Files.Save(); }
    void CMSaveGameAs(MSG&) { Files.SaveAs(); }
    void CMImportPgn(MSG&);
    void CMExportPgn(MSG&);
    void Exit(MSG& msg);
    // "&Edit".
    void UndoMove(MSG& msg);
    void RedoUndo(MSG& msg);
    void IDMMovePieces(MSG&) { Arrange.Begin(); }
    void IDMCopyPosition(MSG&);
    void IDMCopyGame(MSG&);
    void IDMPaste(MSG&);
    // "&Level".
    void IDMEasy(MSG&) { ChooseLevel(*this, easygame); }
    void IDMMoveTime(MSG&) { ChooseLevel(*this, normal); }
    void IDMTotalTime(MSG&) { ChooseLevel(*this, fullgametime); }
    void IDMMatching(MSG&) { ChooseLevel(*this, matching); }
    void IDMInfiniteSearch(MSG&) { ChooseLevel(*this, infinite); }
    void IDMPlySearch(MSG&) { ChooseLevel(*this, plysearch); }
    void IDMMateSearch(MSG& msg);
    // "&Options".
    void IDMDemo(MSG& msg);
    void IDMPieceValues(MSG& msg);
    void IDMSound(MSG& msg);
    // "&Display".
    void IDMColors(MSG& msg);
    void IDMReverseBoard(MSG& msg);
    void IDMBestLine(MSG& msg);
    void IDMLastMove(MSG& msg);
    void IDMBoardSize(MSG& msg);
    void ApplyBoardScale(int percent);
    void IDMMoveList(MSG& msg);
    // Items of the bar.
    void IDMPass(MSG& msg);
    void IDMHint(MSG& msg);
    // "&Help".
    void Help(MSG& msg);
    void HowTo(MSG& msg);
    void About(MSG& msg);
    // Arrange mode ("QuendalE").
    void EMDone(MSG&) { Arrange.Done(); }
    void EMClear(MSG&) { Arrange.Clear(); }
    void EMCancel(MSG&) { Arrange.Cancel(); }
    void IDMWhiteTurn(MSG&) { Arrange.ChooseTurn(white); }
    void IDMBlackTurn(MSG&) { Arrange.ChooseTurn(black); }
    // The error dialog on buf (command 24344, sent by Error).
    void EMError(MSG& msg) override;
    // Mouse modes: drag (the piece follows the mouse) and select (it shows inverted).
    void IDMMouseDrag(MSG&) { Input.UseDrag(); }
    void IDMMouseSelect(MSG&) { Input.UseSelect(); }
    void IDMAutoPlay(MSG&) {}

    // The check mark of a level's item on and off.
    void CheckLevelMenu(LEVELTYPE level);
    void UnCheckLevelMenu(LEVELTYPE level);

    TMoveInput Input{*this};     // the user's clicks that make a move
    TArrangeMode Arrange{*this}; // arrange mode and its edit bar
    TGameFiles Files{*this};     // the game's file and name
    TGameText Texts{*this};      // the game as PGN and FEN: files and the clipboard
    HMENU hMenu = nullptr;       // "Quendal"
    HMENU hThinkMenu = nullptr;  // "QuendalT"
    HMENU hEditMenu = nullptr;   // "QuendalE"
    COLORTYPE CurPlayer = white; // whose pieces the user may pick up

private:
    // The response table: every message and command above bound to its member.
    void BindResponses();
};

// WhoseTurn back to 0 and every lower layer's globals to their values before start-up
// (ResetGameGlobals). For tests.
void ResetShellGlobals();

// The caption of the main window.
inline constexpr char MAINTITLE[] = "Quendal V1.2";
