/*
 * Puts the engine's global game state at move zero, so that a line can be replayed from there.
 */
#include "tools/mkbook/bookgame.h"

#include "engine/board.h"
#include "game/small.h"

void BookGameStart() {
    SetUpStartingPieces();
    Player = white;
    Opponent = black;
    ProgramColor = white;
    ResetMoves();
    MovTab[-1].content = king;
    MoveNo = 0;
    UseLib = 200;
}
