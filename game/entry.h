// Entering moves of the game with everything that goes with them: the clocks, the move
// line in the panel, the board picture and the comment on the new position (check, mate,
// the draw rules, announced mates, resignation); checking the user's move given as two
// squares; showing the hint line and sliding the program's move. The record operations
// themselves (MakeMove, AdjustMoves, ...) are the window-free game/small.h.
#pragma once

#include "engine/qdldefs.h"

// Texts of move entry (the trailing blanks belong to them).
inline constexpr char IMPOSSIBLEMOVE[] = "IMPOSSIBLE MOVE ";
inline constexpr char ILLEGALMOVE[] = "ILLEGAL MOVE ";
// A typed move in short notation that two of the side's moves fit.
inline constexpr char AMBIGUOUSMOVE[] = "AMBIGUOUS MOVE ";

// A move of the game: stops the running clock, prints the move line, makes the move,
// redraws, comments, and starts the clock of the side then to move. The move is the
// record slot MovTab[Depth + 1].
void EnterMove(MOVETYPE* move);
// The take-back of the game's last move MovTab[Depth], shown and timed the same way.
void RemoveMove(MOVETYPE* move);
// Plays KeyMove as the user's move at MovTab[Depth + 1]: clears the hint, ends a drag as
// a valid move, enters it.
void EnterKeyMove();
// Completes the user's move from its two squares into KeyMove and checks it. Answers 1
// when it is valid; then, unless the program is thinking (the move then only waits in
// KeyMove), it is entered and stored in the record. A square pair that no move of the
// side to move joins gives "IMPOSSIBLE MOVE ", a move that leaves the own king attacked
// "ILLEGAL MOVE "; both answer 0 and change nothing. A pawn reaching the last rank
// becomes `promotion` when one is named (a typed move), else the first piece the
// generator lists.
int16_t MoveCheck(SQUARETYPE startsq, SQUARETYPE endsq, PIECETYPE promotion = empty);
// Comments on the position after a move with Player to move; may end the game. Later end
// texts replace earlier ones ("CHECK MATE", then the fifty-move rule or a repetition).
void PrintComment();
// Ends the game with message: EndGameMessage = message, GameOver = 1.
void EndMessage(const char* message);
// Plays the hint line on the board with a pause after each move, the moves growing in
// the message line, then takes it all back.
void ShowHint();
// Slides the pieces of move on the screen (for castling the rook too); the board itself
// is left alone.
void DoSlideMove(MOVETYPE& move);
