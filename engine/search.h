// The search: iterative deepening over a fail-soft alpha-beta with aspiration windows, a
// principal-variation search, killer moves, check and seventh-rank extensions and a
// capture search; its moves are generated phase by phase straight into MovTab[Depth].
#pragma once

#include "engine/qdldefs.h"

// Values of the search, in 1/256 pawn: the side to move mated at Depth d scores
// d * MATEPLY - MATESCORE, and a value beyond +-KNOWNMATE is a mate within 25 plies.
inline constexpr int MATESCORE = 32000;
inline constexpr int MATEPLY = 128;
inline constexpr int KNOWNMATE = 28800;

// The two killer moves by depth (slot 0 the stronger); ZeroMove when none. Search; cleared
// by every FindMove.
extern MOVETYPE killingmove[MAXPLY + 1][2];
// Storage of checktab: indices -1 to MOVTABLAST.
extern int16_t chcktb[MOVTABLAST + 2];
// Nonzero when the move tried at a depth gives check, indices -1 to 24 (-1 is always 0).
// Search.
inline constexpr int16_t* checktab = chcktb + 1;
// Storage of passedpawn: indices -2 to MOVTABLAST.
extern int16_t passdpawn[MOVTABLAST + 3];
// The seventh-rank pawn of the side that moved at a depth, or -1, indices -2 to 24. Search.
inline constexpr int16_t* passedpawn = passdpawn + 2;
// Aspiration bound at the root; never rises during one FindMove. Search.
extern MAXTYPE alphawindow;
// The root value that scales the draw tendency. Search.
extern MAXTYPE repeatevalu;

// Chooses a move for Player in the position on the board: deepens up to maxlevel
// iterations and leaves the line in MainLine and its value in MainEvalu. The caller has
// set Depth = 0 with the last game move in MovTab[-1]; the position, Depth, Player and
// Opponent are as at entry when it returns, also when it was stopped.
void FindMove(int maxlevel);
// One root search with the window (alpha, beta); answers its best value.
MAXTYPE callsearch(MAXTYPE alpha, MAXTYPE beta);
// Resets the killers and the entries before the root of checktab and passedpawn.
void clearkillmove();
