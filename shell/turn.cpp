// The board's clicks and the computer's turn: a move the user completed (TMoveInput)
// starts the computer's reply or ends the game.
#include "display/display.h"
#include "game/cycle.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "shell/ids.h"
#include "shell/msgdlg.h"
#include "shell/quendal.h"

void TQdlWindow::WMLButtonDown(MSG& msg) {
    if (Arrange.EditingBoard) {
        Arrange.Click();
        return;
    }
    // The computer is moving; clicks while it ponders come through its poll.
    if (WhoseTurn && !NoComputerMove) return;
    Input.ClearTyped();
    POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (Input.Click(point, CurPlayer)) UserMoved();
}

// Typing is the user's while he is to move, also while the computer ponders (its poll
// passes the characters on); Enter then comes through the poll like a press.
void TQdlWindow::WMChar(MSG& msg) {
    if (Arrange.EditingBoard || (WhoseTurn && !NoComputerMove && !Opan)) return;
    const char c = char(msg.wParam);
    if (c != ' ') Input.Type(c);
}

void TQdlWindow::WMKeyDown(MSG& msg) {
    if (Arrange.EditingBoard) return;
    if (msg.wParam == VK_RETURN) {
        if (WhoseTurn && !NoComputerMove) return;
        if (Input.EnterTyped()) UserMoved();
    } else if (msg.wParam == VK_BACK) {
        Input.EraseTyped();
    } else if (msg.wParam == VK_ESCAPE) {
        Input.ClearTyped();
    }
}

void TQdlWindow::WMLButtonUp(MSG& msg) {
    if (Arrange.EditingBoard) return;
    if (WhoseTurn && !NoComputerMove) return;
    POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (Input.Release(point, CurPlayer)) UserMoved();
}

void TQdlWindow::UserMoved() {
    GotValidMove = 1;
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    GreyRedoWhenNothingLeft();
    if (GameOver)
        EndGame();
    else if (!NoComputerMove)
        ComputersTurn();
    else if (MultiMove)
        CurPlayer = CurPlayer == white ? black : white;
}

void TQdlWindow::WMMouseMove(MSG& msg) {
    Input.Follow(POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
}

void TQdlWindow::ComputersTurn() {
    WhoseTurn = 1;
    SetMenu(HWindow(), hThinkMenu);
    ProgramMove();
    SetMenu(HWindow(), hMenu);
    SetClassCursor(HWindow(), CursorHand);
    WhoseTurn = 0;
    if (CloseAfterTurn) {
        // A close asked for during the turn: now that the move stands, close.
        CloseAfterTurn = 0;
        PostMessage(HWindow(), WM_COMMAND, CM_QUIT, 0);
        return;
    }
    if (GameOver) EndGame();
}

void TQdlWindow::EndGame() {
    TEndDialog dialog(this, DLG_ENDGAME, EndGameMessage);
    if (dialog.Execute() == IDYES) {
        GameOver = 0;
        PostMessage(HWindow(), WM_COMMAND, CM_NEWGAME, 0);
    } else {
        PostMessage(HWindow(), WM_COMMAND, CM_EXIT, 0);
    }
}

// The user takes the other side from the start of the turn, so that he may move while
// the computer ponders. When the computer found nothing to play (the mate search without
// a mate) the user keeps the side to move instead of waiting for a move that does not
// come.
void TQdlWindow::ComputerMovesForTheSideToMove() {
    Input.PutDown();
    CurPlayer = Opponent;
    ComputerColor = Player;
    ComputersTurn();
    CurPlayer = Player;
    ComputerColor = Opponent;
    GreyRedoWhenNothingLeft();
}
