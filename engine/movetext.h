// Reading a move as the user types it: in coordinates ("e2e4", "e2-e4", "e4xd5",
// "e7e8q", "e7-e8=Q", and with the piece in front as the program writes it, "Ng1-f3") or in short
// algebraic notation ("Nf3", "exd5", "Rad1", "N1c3", "e8=Q", "O-O", "0-0-0"); a closing "+", "#",
// "!" or "?" is allowed. Piece letters are capitals (k, q, r and n may be small; b is the file).
#pragma once

#include "engine/qdldefs.h"

enum MOVETEXT : int16_t {
    MOVETEXTFOUND,     // from, to and promotion are set
    MOVETEXTNONE,      // not a move, or none of Player's moves fits
    MOVETEXTAMBIGUOUS, // short notation that fits two legal moves
};

// The move that `text` names for Player in the position on the board. Coordinates give
// their two squares whether or not a move goes there (the move check judges them). Short
// notation is matched against Player's moves of the game-level generator: of those that
// fit, the legal ones count, and one that leaves the own king attacked only when no
// legal one fits (so that the move check reports it as illegal). `promotion` is the
// piece named for a pawn reaching the last rank, empty when none is named.
MOVETEXT ReadMoveText(const char* text, SQUARETYPE* from, SQUARETYPE* to, PIECETYPE* promotion);
