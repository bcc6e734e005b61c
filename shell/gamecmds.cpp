// The commands of the game record: new game, undo and redo (deferred while the computer
// thinks) and the greying of "&Redo", closing, the level check marks and the error dialog.
#include "display/display.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/ids.h"
#include "shell/msgdlg.h"
#include "shell/quendal.h"

void TQdlWindow::CheckLevelMenu(LEVELTYPE level) {
    CheckMenuItem(hMenu, LevelMenuItem(level), MF_BYCOMMAND | MF_CHECKED);
}

void TQdlWindow::UnCheckLevelMenu(LEVELTYPE level) {
    CheckMenuItem(hMenu, LevelMenuItem(level), MF_BYCOMMAND | MF_UNCHECKED);
}

void TQdlWindow::CMNewGame(MSG&) {
    Input.PutDown();
    KillTimer(HWindow(), CLOCKTIMER);
    PrintClock("");
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    Files.NewGame = 1;
    NewGame();
    PrintBoard();
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::Exit(MSG&) {
    CloseWindow();
}

// In arrange mode the accelerators still reach these two (the arrange menu has no item
// to grey them): the record must not move under a board being set up.
void TQdlWindow::UndoMove(MSG&) {
    if (Arrange.EditingBoard) return;
    if (ComputerThinking) {
        MessageToPost = IDM_UNDO;
        return;
    }
    Input.PutDown();
    if (!Undo()) EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
    // The board was drawn before the sides changed: the easy level's frames are due for
    // the computer's new colour.
    UpdateBoard();
}

void TQdlWindow::RedoUndo(MSG&) {
    if (Arrange.EditingBoard) return;
    if (ComputerThinking) {
        MessageToPost = IDM_REDO;
        return;
    }
    Input.PutDown();
    if (!Redo()) EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
    UpdateBoard();
}

// A move entered after some undos drops the moves that were taken back.
void TQdlWindow::GreyRedoWhenNothingLeft() {
    if (Depth >= -1) EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
}

void TQdlWindow::EMError(MSG&) {
    TMessageDialog dialog(this, DLG_ERROR, buf, tr("Quendal Error"));
    dialog.Execute();
}
