#include "game/small.h"

#include "engine/board.h"
#include "engine/movgen.h"
#include "game/book.h"
#include "game/score.h"

MOVETYPE KeyMove = ZeroMove;
int16_t MoveNo = 0;
LINETYPE HintLine = {};
MAXTYPE HintEvalu = 0;

void ResetGameCoreGlobals() {
    ResetEngineGlobals();
    KeyMove = ZeroMove;
    MoveNo = 0;
    HintLine = {};
    HintEvalu = 0;
    UseLib = 0;
    LibNo = 0;
    Score = GAMESCORE();
    ScoreHook = nullptr;
}

void ResetMoves() {
    Depth = -1;
    MovTab[-1] = ZeroMove;
    LostCastling[white] = LostCastling[black] = 0;
}

// Move entry addresses the side to move.
static void NextToMove() {
    SwapSides();
    ProgramColor = Player;
}

void MakeMove(MOVETYPE* move) {
    Depth++;
    MoveNo++;
    Perform(*move, 0);
    NextToMove();
}

void TakeBackMove(MOVETYPE* move) {
    NextToMove();
    Perform(*move, 1);
    MoveNo--;
    Depth--;
}

void AdjustMoves() {
    // The taken-back moves cannot be replayed once the record is realigned.
    if (Depth < -1) ScoreDropTail();
    // Walk down so that every slot is read before it is overwritten.
    for (int i = Depth; i >= MOVTABFIRST; i--) MovTab[i - Depth - 1] = MovTab[i];
    Depth = -1;
}

void StoreMoves() {
    Depth--;
    ShiftHistory(Depth + 1);
}

void PlayRecordMove(const MOVETYPE& move) {
    AdjustMoves();
    MovTab[0] = move;
    MakeMove(&MovTab[0]);
    StoreMoves();
}

void ClearHint() {
    HintLine[0] = ZeroMove;
    HintEvalu = 0;
}
