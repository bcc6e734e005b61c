// The commands of the game record: new game, undo and redo (deferred while the computer
// thinks), closing, the level check marks and the error dialog.
#include "display/display.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/commands.h"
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

void TQdlWindow::CMNewGame(MSG&) {
    PutDownPickedPiece(this);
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

// In arrange mode the accelerators still reach these two (the arrange menu has no item
// to grey them): the record must not move under a board being set up.
void TQdlWindow::UndoMove(MSG&) {
    if (EditingBoard) return;
    if (ComputerThinking) {
        MessageToPost = IDM_UNDO;
        return;
    }
    PutDownPickedPiece(this);
    if (!Undo()) EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::RedoUndo(MSG&) {
    if (EditingBoard) return;
    if (ComputerThinking) {
        MessageToPost = IDM_REDO;
        return;
    }
    PutDownPickedPiece(this);
    if (!Redo()) EnableMenuItem(hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    CurPlayer = Player;
    ComputerColor = Opponent;
}

void TQdlWindow::EMError(MSG&) {
    TMessageDialog dialog(this, DLG_ERROR, buf, tr("Quendal Error"));
    dialog.Execute();
}
