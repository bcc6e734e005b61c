// A game from the starting position as the book sees it, without a window: for mkbook's
// reading and checking of lines, and for tests of the book.
#pragma once

// The starting position, White to move, an empty record whose start marker says "began
// from the starting position", MoveNo 0 and the book in use (UseLib 200). Its moves are
// played as move entry records them (PlayRecordMove).
void BookGameStart();
