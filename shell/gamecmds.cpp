// The commands of the game record: new game, undo and redo (deferred while the computer
// thinks), closing, the level check marks and the error dialog.
#include "display/display.h"
#include "display/drag.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/ids.h"
#include "shell/msgdlg.h"
#include "shell/quendal.h"

// The item of each level, by LEVELTYPE.
static constexpr unsigned LevelItem[] = {
    IDM_MOVETIME,   // normal
    IDM_TOTALTIME,  // fullgametime
    IDM_EASY,       // easygame
    IDM_INFINITE,   // infinite
    IDM_PLYSEARCH,  // plysearch
    IDM_MATESEARCH, // matesearch
    IDM_MATCHING,   // matching
};

static unsigned LevelMenuItem(LEVELTYPE level) {
    return level >= normal && level <= matching ? LevelItem[level] : IDM_EASY;
}

void TQdlWindow::CheckLevelMenu(LEVELTYPE level) {
    CheckMenuItem(hMenu, LevelMenuItem(level), MF_BYCOMMAND | MF_CHECKED);
}

void TQdlWindow::UnCheckLevelMenu(LEVELTYPE level) {
    CheckMenuItem(hMenu, LevelMenuItem(level), MF_BYCOMMAND | MF_UNCHECKED);
}

// A piece picked up for a move that a command makes void: put it down again.
static void DropPickedPiece(TQdlWindow* window) {
    if (!window->GotStartSquare) return;
    window->GotStartSquare = 0;
    if (window->Dragging) DragEnd(TRUE);
    DrawNormalBitmap(window->MoveStartSquare);
}

void TQdlWindow::CMNewGame(MSG&) {
    DropPickedPiece(this);
    KillTimer(HWindow(), CLOCKTIMER);
    PrintClock("");
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    NewGame = 1;
    ::NewGame();
    PrintBoard();
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::Exit(MSG&) {
    CloseWindow();
}

void TQdlWindow::UndoMove(MSG&) {
    if (ComputerThinking) {
        MessageToPost = IDM_UNDO;
        return;
    }
    DropPickedPiece(this);
    if (!Undo()) EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::RedoUndo(MSG&) {
    if (ComputerThinking) {
        MessageToPost = IDM_REDO;
        return;
    }
    DropPickedPiece(this);
    if (!Redo()) EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::EMError(MSG&) {
    TMessageDialog dialog(this, DLG_ERROR, buf, tr("Quendal Error"));
    dialog.Execute();
}
