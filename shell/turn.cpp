// The board under the mouse and the computer's turn: two clicks make a move (in drag
// mode the piece follows the mouse between them, in select mode it shows as a negative),
// a completed move starts the computer's reply.
#include "display/display.h"
#include "display/drag.h"
#include "game/cycle.h"
#include "game/entry.h"
#include "game/scan.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/commands.h"
#include "shell/ids.h"
#include "shell/msgdlg.h"
#include "shell/quendal.h"

void TQdlWindow::WMLButtonDown(MSG& msg) {
    if (EditingBoard) {
        DoEdit();
        return;
    }
    // The computer is moving; clicks while it ponders come through its poll.
    if (WhoseTurn && !NoComputerMove) return;
    POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};

    if (!GotStartSquare) {
        int square = GetValidSquare(point, CurPlayer, TRUE);
        if (square < 0) return;
        MoveStartSquare = int16_t(square);
        GotStartSquare = 1;
        if (Dragging)
            DragStart(square, point);
        else
            DrawInvertedBitmap(square);
        return;
    }

    MoveEndSquare = int16_t(GetValidSquare(point, CurPlayer, FALSE));
    GotStartSquare = 0;
    if (MoveEndSquare < 0) {
        if (Dragging) DragEnd(FALSE);
        Warning(tr("Invalid Move"));
        DrawNormalBitmap(MoveStartSquare);
        return;
    }
    if (!MoveCheck(MoveStartSquare, MoveEndSquare)) {
        if (Dragging) DragEnd(FALSE);
        DrawNormalBitmap(MoveStartSquare);
        return;
    }
    GotValidMove = 1;
    EnableMenuItem(hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    GreyRedoWhenNothingLeft(this);
    if (GameOver)
        EndGame();
    else if (!NoComputerMove)
        ComputersTurn();
    else if (MultiMove)
        CurPlayer = CurPlayer == white ? black : white;
}

void TQdlWindow::WMMouseMove(MSG& msg) {
    if (!GotStartSquare || !Dragging) return;
    POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    Drag(point);
}

void TQdlWindow::IDMMouseDrag(MSG&) {
    if (!Dragging && GotStartSquare) {
        DrawNormalBitmap(MoveStartSquare);
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(HWindow(), &point);
        DragStart(MoveStartSquare, point);
    }
    Dragging = 1;
    CheckMenuItem(hMenu, IDM_MOUSEDRAG, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(hMenu, IDM_MOUSESELECT, MF_BYCOMMAND | MF_UNCHECKED);
}

void TQdlWindow::IDMMouseSelect(MSG&) {
    DragEnd(TRUE);
    Dragging = 0;
    CheckMenuItem(hMenu, IDM_MOUSEDRAG, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(hMenu, IDM_MOUSESELECT, MF_BYCOMMAND | MF_CHECKED);
    if (GotStartSquare) {
        // The drag left the square bare: the piece back first, then its negative.
        DrawNormalBitmap(MoveStartSquare);
        DrawInvertedBitmap(MoveStartSquare);
    }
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
