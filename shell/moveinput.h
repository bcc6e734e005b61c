// The user's move on the board: a first click picks up a piece of the side he plays, a
// second puts it on its target square. In drag mode the piece follows the mouse between
// the two clicks, in select mode it shows as a negative on its square. The main window
// owns one and decides what follows a move made.
#pragma once

#include "engine/qdldefs.h"
#include "platform/window.h"

class TQdlWindow;

class TMoveInput {
public:
    explicit TMoveInput(TQdlWindow& window) : window(window) {}

    // A click at `point` (client coordinates) for `player`: true when it completed a move
    // that MoveCheck accepted; a refused target puts the piece back.
    bool Click(POINT point, COLORTYPE player);
    // The button let go at `point`: with drag and release, a piece carried from the square
    // the press picked it up on to another is put down there as a second press would put
    // it (true: a move was made). Let go on its own square, it stays picked up.
    bool Release(POINT point, COLORTYPE player);
    // The mouse moved: a dragged piece follows it.
    void Follow(POINT point);
    // The mouse modes and their check marks; a piece already picked up changes its look.
    void UseDrag();
    void UseSelect();
    // A command that changes the board or the turn puts a picked piece down on its square
    // first.
    void PutDown();

    // A move typed on the keyboard, shown in the message row as it grows: a character
    // more, Backspace, Escape (or a press on the board) to start again. Enter checks it as
    // two presses would be checked (true: a move was made); a text that names no move
    // gets the move check's "IMPOSSIBLE MOVE ", one that fits two moves "AMBIGUOUS MOVE ".
    void Type(char c);
    void EraseTyped();
    void ClearTyped();
    bool EnterTyped();

    int16_t MoveStartSquare = 0, MoveEndSquare = 0;
    int16_t GotStartSquare = 0; // a start square has been chosen
    int16_t Dragging = 1;       // 1 drag mode, 0 select mode

private:
    TQdlWindow& window;
    int16_t HeldSincePickUp = 0; // the button pressed to pick the piece up is still down
    char Typed[16] = "";         // the move typed so far
};
