// Arrange mode: the user sets up a position with the edit bar's pieces in the panel's
// place and the arrange menu in the bar; "&Done" makes a sound position the start of a
// new record, "C&ancel" puts the old one back.
#include <cstring>
#include <new>

#include "display/display.h"
#include "display/edit.h"
#include "display/info.h"
#include "engine/movgen.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/commands.h"
#include "shell/ids.h"
#include "shell/quendal.h"

void TQdlWindow::CreateEditBar() {
    TEditBar = new TEditBarWindow(this, "EditBar");
}

static void CheckTurnItems(HMENU menu, COLORTYPE toMove) {
    CheckMenuItem(menu, IDM_WHITETURN,
                  MF_BYCOMMAND | (toMove == white ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_BLACKTURN,
                  MF_BYCOMMAND | (toMove == black ? MF_CHECKED : MF_UNCHECKED));
}

void TQdlWindow::IDMMovePieces(MSG&) {
    SaveBoard = new (std::nothrow) BOARDTYPE[BOARDSIZE];
    if (!SaveBoard) {
        Error(tr("Not enough memory"));
        return;
    }
    PutDownPickedPiece(this); // the clicks now edit squares
    std::memcpy(SaveBoard, Board, sizeof Board);
    HideAttacks();
    EditingBoard = 1;
    Editing = 1;
    ShowWindow(TInfo, SW_HIDE);
    SetMenu(HWindow(), hEditMenu);
    Modified = 0;
    CheckTurnItems(hEditMenu, CurPlayer);
    ShowWindow(TEditBar, SW_SHOW);
}

void TQdlWindow::DoEdit() {
    Modified = 1;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(HWindow(), &point);
    const int square = GetValidSquare(point, black, FALSE);
    if (square < 0) return;
    ToggleSquare(square, TEditBar->SelectedItem);
    UpdateBoard();
}

void TQdlWindow::EMClear(MSG&) {
    Modified = 1;
    ClearPieces();
    UpdateBoard();
}

// The side to move changes at once; "C&ancel" does not take the choice back.
static void ChooseTurn(TQdlWindow* window, COLORTYPE color) {
    CheckTurnItems(window->hEditMenu, color);
    window->CurPlayer = color;
    ComputerColor = color == white ? black : white;
    if (window->CurPlayer != Player) {
        Opponent = ComputerColor;
        ProgramColor = Player = color;
    }
}

void TQdlWindow::IDMWhiteTurn(MSG&) {
    ChooseTurn(this, white);
}

void TQdlWindow::IDMBlackTurn(MSG&) {
    ChooseTurn(this, black);
}

// The position on the board becomes the start of a new record: no moves to take back or
// replay, no book, the clocks stopped.
static void StartFromBoard(TQdlWindow* window) {
    ResetNewPos();
    KillTimer(window->HWindow(), CLOCKTIMER);
    EnableMenuItem(window->hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(window->hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
}

void TQdlWindow::EMDone(MSG&) {
    if (!Modified) {
        NormalSetup();
        return;
    }
    if (!PieceCountsValid()) {
        Error(tr("Wrong number of pieces"));
        return;
    }
    StartFromBoard(this);
    // The side that has just moved may not be in check.
    if (Attacks(Player, PieceTab[Opponent][0].isquare)) {
        Error(tr("Illegal King position"));
        return;
    }
    NormalSetup();
}

void TQdlWindow::EMCancel(MSG&) {
    std::memcpy(Board, SaveBoard, sizeof Board);
    StartFromBoard(this);
    NormalSetup();
}

void TQdlWindow::NormalSetup() {
    ShowWindow(TEditBar, SW_HIDE);
    ShowWindow(TInfo, SW_SHOW);
    SetMenu(HWindow(), hMenu);
    delete[] SaveBoard;
    SaveBoard = nullptr;
    EditingBoard = 0;
    Editing = 0;
    ColorToPlay(Player);
    UpdateBoard();
}
