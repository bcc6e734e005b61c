// The board model's operations: clearing the board, rebuilding the piece lists, and
// making and taking back moves. The data itself is declared in qdldefs.h.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/qdldefs.h"

// Empties every square (piece empty, colour white); index and attacked stay.
void ClearBoard();
// Sets every square's index to 16, every list entry to empty, OfficerNo/PawnNo to -1.
void ClearIndex();
// Rebuilds PieceTab, OfficerNo, PawnNo and the indexes from Board's pieces and colours.
// Must follow any direct change of Board.
void CalcPieceTab();
// Makes the move (resetmove 0) or takes it back (resetmove nonzero). Player is the side
// making the move in both cases; Opponent the side whose piece is captured. Checks nothing.
void Perform(const MOVETYPE& move, int16_t resetmove);
// The pieces of the starting position on an empty board, with their lists; the sides to
// move and the history are left alone.
void SetUpStartingPieces();
// The rook's squares of a castling move whose king lands on new1.
void GenCastSquare(SQUARETYPE new1, SQUARETYPE& castsquare, SQUARETYPE& cornersquare);
// 1 when all five fields of the two moves are equal.
inline int16_t EqMove(const MOVETYPE& a, const MOVETYPE& b) {
    return a.movpiece == b.movpiece && a.new1 == b.new1 && a.old == b.old &&
           a.content == b.content && a.spe == b.spe;
}
// Player and Opponent change places, as after every make and take-back of a move.
inline void SwapSides() {
    COLORTYPE c = Player;
    Player = Opponent;
    Opponent = c;
}
// Square sq (on the board) holds piece p of colour c. Piece and colour are the first two
// 16-bit fields of a square's record, so they are compared as one 4-byte block: one test
// instead of two hard-to-predict ones.
inline bool Holds(int sq, PIECETYPE p, COLORTYPE c) {
    static_assert(offsetof(BOARDTYPE, piece) == 0 && offsetof(BOARDTYPE, color) == 2);
    const int16_t wanted[2] = {p, c};
    return std::memcmp(&Board[sq], wanted, sizeof wanted) == 0;
}
// Puts one piece on a square (piece and colour only; CalcPieceTab follows).
inline void InsertPiece(PIECETYPE p, COLORTYPE c, int sq) {
    Board[sq].piece = p;
    Board[sq].color = c;
}

// The position and its history as the globals hold them (Board, the piece lists, the whole
// record, LostCastling, Depth and the sides), kept to put back after a trial or a replay.
struct SAVEDPOSITION {
    BOARDTYPE board[BOARDSIZE];
    PIECETAB pieces[2][PIECETABSIZE];
    int16_t officers[2], pawns[2];
    MOVETYPE history[MOVTABLAST - MOVTABFIRST + 1];
    int16_t lostcastling[2];
    DEPTHTYPE depth;
    COLORTYPE player, opponent, programcolor;

    void Save();
    void Restore() const;
};
