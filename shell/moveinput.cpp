/*
 * Turns mouse presses or typed text into a move that MoveCheck has accepted. GotStartSquare tells
 * whether a piece is picked up: Click lifts it on one press and completes or gives up the move on
 * the next, and Release reuses that second step when a drag ends on another square. Dragging
 * decides how the lifted piece is drawn, so a change of mode in between has to redraw it. Typed
 * text goes through EnterTyped instead, which puts a lifted piece down before the check.
 */
#include "shell/moveinput.h"

#include <cstring>

#include "display/display.h"
#include "display/drag.h"
#include "engine/movetext.h"
#include "game/entry.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/ids.h"
#include "shell/quendal.h"

bool TMoveInput::Click(POINT point, COLORTYPE player) {
    if (!GotStartSquare) {
        int square = GetValidSquare(point, player, TRUE);
        if (square < 0) return false;
        MoveStartSquare = int16_t(square);
        GotStartSquare = 1;
        HeldSincePickUp = 1;
        if (Dragging)
            DragStart(square, point);
        else
            DrawInvertedBitmap(square);
        return false;
    }

    MoveEndSquare = int16_t(GetValidSquare(point, player, FALSE));
    // Cleared before the target is judged, so after a refused move the next press picks up a piece
    // anew.
    GotStartSquare = 0;
    HeldSincePickUp = 0;
    if (MoveEndSquare < 0) {
        if (Dragging) DragEnd(FALSE);
        Warning(tr("Invalid Move"));
        DrawNormalBitmap(MoveStartSquare);
        return false;
    }
    if (!MoveCheck(MoveStartSquare, MoveEndSquare)) {
        if (Dragging) DragEnd(FALSE);
        DrawNormalBitmap(MoveStartSquare);
        return false;
    }
    return true;
}

bool TMoveInput::Release(POINT point, COLORTYPE player) {
    if (!HeldSincePickUp) return false;
    HeldSincePickUp = 0;
    if (!DragAndRelease || !GotStartSquare || !Dragging) return false;
    // A plain click ends here: the piece stays up and waits for a second press.
    if (GetValidSquare(point, player, FALSE) == MoveStartSquare) return false;
    return Click(point, player);
}

void TMoveInput::Follow(POINT point) {
    if (!GotStartSquare || !Dragging) return;
    Drag(point);
}

void TMoveInput::UseDrag() {
    // The negative is taken back before the drag starts. No mouse message supplies a point here,
    // so the pointer's screen position is converted to client coordinates.
    if (!Dragging && GotStartSquare) {
        DrawNormalBitmap(MoveStartSquare);
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(window.HWindow(), &point);
        DragStart(MoveStartSquare, point);
    }
    Dragging = 1;
    CheckMenuItem(window.hMenu, IDM_MOUSEDRAG, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(window.hMenu, IDM_MOUSESELECT, MF_BYCOMMAND | MF_UNCHECKED);
}

void TMoveInput::UseSelect() {
    DragEnd(TRUE);
    Dragging = 0;
    CheckMenuItem(window.hMenu, IDM_MOUSEDRAG, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(window.hMenu, IDM_MOUSESELECT, MF_BYCOMMAND | MF_CHECKED);
    if (GotStartSquare) {
        // The drag left the square bare: the piece back first, then its negative.
        DrawNormalBitmap(MoveStartSquare);
        DrawInvertedBitmap(MoveStartSquare);
    }
}

void TMoveInput::PutDown() {
    HeldSincePickUp = 0;
    if (!GotStartSquare) return;
    GotStartSquare = 0;
    if (Dragging) DragEnd(TRUE);
    DrawNormalBitmap(MoveStartSquare);
}

void TMoveInput::Type(char c) {
    const size_t n = std::strlen(Typed);
    // Room is kept for the zero: with 15 characters typed, 15 + 1 >= 16 and the new one is
    // dropped.
    if (n + 1 >= sizeof Typed) return;
    Typed[n] = c;
    Typed[n + 1] = '\0';
    Message(Typed);
}

void TMoveInput::EraseTyped() {
    const size_t n = std::strlen(Typed);
    if (n == 0) return;
    Typed[n - 1] = '\0';
    Message(Typed);
}

void TMoveInput::ClearTyped() {
    if (!Typed[0]) return;
    Typed[0] = '\0';
    ClearMessage();
}

bool TMoveInput::EnterTyped() {
    if (!Typed[0]) return false;
    SQUARETYPE from, to;
    PIECETYPE promotion;
    const MOVETEXT found = ReadMoveText(Typed, &from, &to, &promotion);
    // Emptied before the result is judged, so a refused text is not carried into the next move.
    Typed[0] = '\0';
    if (found == MOVETEXTNONE) {
        Warning(tr(IMPOSSIBLEMOVE));
        return false;
    }
    if (found == MOVETEXTAMBIGUOUS) {
        Warning(tr(AMBIGUOUSMOVE));
        return false;
    }
    // A piece picked up with the mouse goes back to its square first.
    PutDown();
    return MoveCheck(from, to, promotion) != 0;
}
