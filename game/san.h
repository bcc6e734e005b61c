// Moves in standard algebraic notation (SAN) for the position on the board: writing one
// (Nbd2, exd6, e8=Q+, O-O-O#) and reading one back, in SAN or long algebraic form as
// other programs write them (e2e4, e2-e4, Ng1-f3, e7e8q, 0-0).
#pragma once

#include <string>
#include <string_view>

#include "engine/qdldefs.h"

// The legal moves of Player in the position on the board, into list[1..answer] (list
// holds MAXMOVES + 1 moves); the last move of the game is MovTab[Depth].
int LegalMoveList(MOVETYPE* list);
// The SAN of a legal move of Player: piece letter, the origin's file, rank or both when
// another piece of the kind could go there too, 'x', destination, "=Q", and "+" or "#".
std::string SanText(const MOVETYPE& move);

enum MOVEREADING { MOVEFOUND, NOSUCHMOVE, AMBIGUOUSMOVE };
// Finds the legal move of Player that text names. Check and mate signs, annotation
// suffixes (!, ?, !?, ...) and a trailing "e.p." are allowed; a promotion must name its
// piece. Changes nothing.
MOVEREADING ReadMoveText(std::string_view text, MOVETYPE& move);
