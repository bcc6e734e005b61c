/*
 * Switches the main window between play and free editing of the board. Begin keeps a copy of Board
 * and swaps the panel and main menu for the edit bar and its menu; the clicks, Clear and
 * ChooseTurn then change the global position directly and note it in Modified. Done and Cancel
 * both leave through End, which frees the copy and reverses the swap, so Begin has to succeed
 * first.
 */
#include "shell/arrange.h"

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
#include "shell/ids.h"
#include "shell/quendal.h"

void TArrangeMode::CreateEditBar() {
    TEditBar = new TEditBarWindow(&window, "EditBar");
}

static void CheckTurnItems(HMENU menu, COLORTYPE toMove) {
    CheckMenuItem(menu, IDM_WHITETURN,
                  MF_BYCOMMAND | (toMove == white ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_BLACKTURN,
                  MF_BYCOMMAND | (toMove == black ? MF_CHECKED : MF_UNCHECKED));
}

void TArrangeMode::Begin() {
    // Allocated before anything else is touched, so a failure leaves the game and the window as
    // they were.
    SaveBoard = new (std::nothrow) BOARDTYPE[BOARDSIZE];
    if (!SaveBoard) {
        Error(tr("Not enough memory"));
        return;
    }
    window.Input.PutDown(); // the clicks now edit squares
    std::memcpy(SaveBoard, Board, sizeof Board);
    HideAttacks();
    EditingBoard = 1;
    Editing = 1;
    UpdateBoard(); // the last move's frames go as well
    ShowWindow(window.TInfo, SW_HIDE);
    SetMenu(window.HWindow(), window.hEditMenu);
    Modified = 0;
    CheckTurnItems(window.hEditMenu, window.CurPlayer);
    ShowWindow(TEditBar, SW_SHOW);
}

void TArrangeMode::Click() {
    Modified = 1;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(window.HWindow(), &point);
    const int square = GetValidSquare(point, black, FALSE);
    if (square < 0) return;
    ToggleSquare(square, TEditBar->SelectedItem);
    UpdateBoard();
}

void TArrangeMode::Clear() {
    Modified = 1;
    ClearPieces();
    UpdateBoard();
}

// "C&ancel" does not take the choice back. Another side to move makes a new position:
// the moves recorded were played by the other side, so none of them may be taken back.
void TArrangeMode::ChooseTurn(COLORTYPE color) {
    CheckTurnItems(window.hEditMenu, color);
    window.CurPlayer = color;
    ComputerColor = color == white ? black : white;
    // With Player black, choosing white makes Opponent black and Player and ProgramColor white,
    // and Modified then sends Done through its checks to a new record. Choosing the side Player
    // already has leaves Modified alone.
    if (window.CurPlayer != Player) {
        Opponent = ComputerColor;
        ProgramColor = Player = color;
        Modified = 1;
    }
}

void TArrangeMode::StartFromBoard() {
    ResetNewPos();
    KillTimer(window.HWindow(), CLOCKTIMER);
    EnableMenuItem(window.hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(window.hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
}

// An unmodified board ends the mode with the old record intact. Both refusals return before End,
// so SaveBoard is still there for Cancel.
void TArrangeMode::Done() {
    if (!Modified) {
        End();
        return;
    }
    if (!PieceCountsValid()) {
        Error(tr("Wrong number of pieces"));
        return;
    }
    StartFromBoard();
    // The side that has just moved may not be in check.
    if (Attacks(Player, PieceTab[Opponent][0].isquare)) {
        Error(tr("Illegal King position"));
        return;
    }
    End();
}

void TArrangeMode::Cancel() {
    std::memcpy(Board, SaveBoard, sizeof Board);
    StartFromBoard();
    End();
}

void TArrangeMode::End() {
    ShowWindow(TEditBar, SW_HIDE);
    ShowWindow(window.TInfo, SW_SHOW);
    SetMenu(window.HWindow(), window.hMenu);
    delete[] SaveBoard;
    // The null keeps the destructor's delete[] from freeing the same copy again.
    SaveBoard = nullptr;
    EditingBoard = 0;
    Editing = 0;
    ColorToPlay(Player);
    UpdateBoard();
}
