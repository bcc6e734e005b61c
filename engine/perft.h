// Move-path enumeration through the game-level generator and the legality test, to
// check both against known counts and to measure their speed.
#pragma once

#include <cstdint>

// The number of legal move sequences of depth plies from the current position (Depth as
// at the game level, -1, so MovTab[-1] is the last move). Moves are recorded in MovTab
// as the game record would, so castling and en passant follow the history. The last ply
// is counted, not made further. The position is unchanged afterwards.
uint64_t Perft(int depth);
