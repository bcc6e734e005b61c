// A game from the starting position as the book sees it, without a window: for mkbook's
// reading and checking of lines, and for tests of the book.
#pragma once

#include "engine/qdldefs.h"

// The starting position, White to move, an empty record whose start marker says "began
// from the starting position", MoveNo 0 and the book in use (UseLib 200).
void BookGameStart();
// Plays a move of the game the way move entry records it: the redo tail dropped, the move
// made at MovTab[0], the record shifted so that it is the last move at MovTab[-1].
void BookGamePlay(const MOVETYPE& move);
