// The program's six-character move notation: Pe2-e4, Ng1-f3, Pe4xd5, "O-O   ".
#pragma once

#include "engine/qdldefs.h"

// The notation of move in a static buffer that the next call overwrites. Six blanks for
// an empty move; castling "O-O   " / "O-O-O "; otherwise piece letter, origin, 'x' for a
// capture or '-', destination. A promotion shows the new piece's letter, en passant '-'.
char* MoveStr(const MOVETYPE* move);
