// The game record, window-free: the game's moves live in MovTab below index 0, the last
// move played at MovTab[-1]. These operations make and take back recorded moves and keep
// the record aligned so that the search always finds the last move in the same slot.
// The legality test IllegalMove is the engine's (engine/movgen.h). Entering a move with its clock,
// text and picture (EnterMove, MoveCheck, PrintComment, ShowHint, ...) needs the display and lives
// in the window part of game/.
#pragma once

#include "engine/qdldefs.h"

// The user's move as completed from its two squares; ZeroMove when none was found.
// Written by move entry (MoveCheck), read when the move is entered or compared with the
// pondered move.
extern MOVETYPE KeyMove;

// KeyMove and the globals this layer defines (MoveNo, UseLib, LibNo, HintLine, HintEvalu;
// engine/qdldefs.h) back to their values before start-up, the engine's too
// (ResetEngineGlobals). For tests.
void ResetGameCoreGlobals();

// Empty record: Depth = -1 and MovTab[-1] = ZeroMove (the start marker); no castling
// lost before it (LostCastling cleared).
void ResetMoves();
// Makes a move of the record (or of a line looked ahead): Depth + 1, MoveNo + 1, the move
// on the board, Player/Opponent swapped, ProgramColor = the new side to move. The caller
// has put the move into its slot (MovTab[Depth + 1]) or passes a move of its own.
void MakeMove(MOVETYPE* move);
// Takes back the move made last (MovTab[Depth] in the record); the reverse of MakeMove.
void TakeBackMove(MOVETYPE* move);
// Drops the redo tail: moves the record up so that the last move made is at MovTab[-1],
// then Depth = -1; the game's score (game/score.h) drops its tail too. Only with Depth <= -1.
void AdjustMoves();
// After a move was made at MovTab[0]: moves the record one slot down so that the move is
// at MovTab[-1] and Depth = -1; the oldest ply falls off (the castlings it ended stay
// lost, ShiftHistory) and MovTab[-104] stays ZeroMove.
void StoreMoves();
// Plays a move of the game through the record: the redo tail dropped (AdjustMoves), the
// move made at MovTab[0], then stored as the last move at MovTab[-1] (StoreMoves).
void PlayRecordMove(const MOVETYPE& move);
// No hint known: HintLine[0] = ZeroMove, HintEvalu = 0.
void ClearHint();
