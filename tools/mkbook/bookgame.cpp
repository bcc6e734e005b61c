#include "tools/mkbook/bookgame.h"

#include "engine/board.h"
#include "game/small.h"

void BookGameStart() {
    ClearBoard();
    for (int f = 0; f < 8; f++) {
        InsertPiece(Pieces[f], white, f);
        InsertPiece(pawn, white, 0x10 + f);
        InsertPiece(pawn, black, 0x60 + f);
        InsertPiece(Pieces[f], black, 0x70 + f);
    }
    CalcPieceTab();
    Player = white;
    Opponent = black;
    ProgramColor = white;
    ResetMoves();
    MovTab[-1].content = king;
    MoveNo = 0;
    UseLib = 200;
}

void BookGamePlay(const MOVETYPE& move) {
    AdjustMoves();
    MovTab[0] = move;
    MakeMove(&MovTab[0]);
    StoreMoves();
}
