// Arrange mode: the user sets up a position with the edit bar's pieces in the panel's
// place and the arrange menu in the bar; "&Done" makes a sound position the start of a
// new record, "C&ancel" puts the old one back (and starts a new record too). The easy
// level's frames are hidden meanwhile (they would be stale while pieces move) and drawn
// again when the mode ends; the undo and redo keys do nothing in the mode. The main window owns
// one, makes its edit bar after the panel and sends it the mode's commands and the board's clicks
// while the mode is on.
#pragma once

#include "engine/qdldefs.h"

class TQdlWindow;
class TEditBarWindow;

class TArrangeMode {
public:
    explicit TArrangeMode(TQdlWindow& window) : window(window) {}
    ~TArrangeMode() { delete[] SaveBoard; }
    TArrangeMode(const TArrangeMode&) = delete;
    TArrangeMode& operator=(const TArrangeMode&) = delete;

    // Makes the edit bar, a hidden child of the window.
    void CreateEditBar();
    // The mode on: the board kept for "C&ancel", the edit bar and menu shown.
    void Begin();
    // A click on the board: the square under the mouse toggles the selected piece.
    void Click();
    // "&Clear": every piece off the board.
    void Clear();
    // "&Done": a sound position becomes the start of a new record and the mode ends; a
    // refused one keeps the mode on.
    void Done();
    // "C&ancel": the board as it was becomes the start of a new record; the mode ends.
    void Cancel();
    // "&White"/"&Black" to move, at once.
    void ChooseTurn(COLORTYPE color);

    TEditBarWindow* TEditBar = nullptr; // the piece palette (a child of the window)
    int16_t Modified = 0;               // a square was changed
    int16_t EditingBoard = 0;           // the mode is on
    BOARDTYPE* SaveBoard = nullptr;     // the board when the mode began (BOARDSIZE entries)

private:
    // No moves to take back or replay, no book, the clocks stopped.
    void StartFromBoard();
    // The mode off: the panel and main menu back, the board redrawn.
    void End();

    TQdlWindow& window;
};
