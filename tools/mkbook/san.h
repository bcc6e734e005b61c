// Reading a move in standard algebraic notation ("e4", "Nbd7", "exd6", "O-O-O", "e8=Q+")
// against the moves the game-level generator lists in the current position.
#pragma once

#include <string>

#include "engine/qdldefs.h"

// Finds the one legal move of Player that the text names, at the game level (Depth = -1,
// the last move at MovTab[-1]). On success returns true with the move and its index in
// the generator's order (counted from 0, the moves that leave the king attacked included,
// as the book counts them). Returns false with a reason when no move or more than one fits.
bool FindSanMove(const std::string& san, MOVETYPE& move, int& index, std::string& error);
