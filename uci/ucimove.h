// Moves in the protocol's coordinate notation (e2e4, e7e8q, e1g1 for castling, 0000 for
// no move) and the game as the protocol hands it over: a starting position and the moves
// played from it, kept in the game record so that castling rights, en passant, the
// fifty-move count and repetitions all see the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/qdldefs.h"

// The move as origin and destination square, with the piece letter of a promotion;
// "0000" for an empty move.
std::string UciMoveText(const MOVETYPE& move);

// The legal move of Player that the text names in the position on the board, with the
// game record as the generator expects it (the last move at MovTab[Depth]). On failure
// answers false and says why in *why; nothing is changed either way.
bool FindUciMove(std::string_view text, MOVETYPE* move, std::string* why);

// The number of legal moves of Player (the last move at MovTab[Depth]); the first of them,
// in the generator's order, in *first when it is given and there is one.
int CountLegalMoves(MOVETYPE* first = nullptr);

// The standard starting position as a new game sets it up: empty record whose start
// marker says "from the starting position" (for the book), MoveNo 0, UseLib 200.
void SetStartPosition();
// A position from FEN; the book is not used for it (UseLib 0). On an error answers false
// with the reason and leaves the position as it was.
bool SetFenPosition(std::string_view fen, std::string* why);
// Plays a move of the game through the record (Depth -1 before and after); the oldest
// ply falls off a full record.
void PlayGameMove(const MOVETYPE& move);

// How many moves of line, from its start, are legal one after the other in the position
// on the board; the line ends at its first empty move or after length moves. The search
// convention applies: Depth is the ply at which line[0] would be made, the last move is
// at MovTab[Depth - 1]. The board, the record, Depth and the sides are as before.
int LegalPrefix(const MOVETYPE* line, int length);
