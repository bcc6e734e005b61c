// What the menu commands share: reading the input dialog's text (kept apart from the
// window so that the rules can be checked on their own) and putting down a picked piece.
#pragma once

class TQdlWindow;

// The seconds (or minutes) typed for a time level: the number at the start of the text
// (blanks before it allowed, anything after it ignored), 0 when there is none. Only a
// finite number counts: "inf" and "nan" give 0, so that they are refused as well.
double ReadTimeText(const char* text);
// The plies typed for the depth level: the whole number at the start of the text, 0
// when there is none; a number too large for an int gives INT_MAX.
int ReadPlyText(const char* text);

// A piece picked up for a move: a command that changes the board or the turn puts it
// down on its square first.
void PutDownPickedPiece(TQdlWindow* window);
// Greys "&Redo" when no taken-back move is left to replay: after anything that enters a
// move (the user's, the computer's turn) or aligns the record on the current move.
void GreyRedoWhenNothingLeft(TQdlWindow* window);
