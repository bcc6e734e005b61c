// The board model's operations: clearing the board, rebuilding the piece lists, and
// making and taking back moves. The data itself is declared in qdldefs.h.
#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/consistency.h"
#include "engine/qdldefs.h"

// Empties every square (piece empty, colour white); index and attacked stay.
void ClearBoard();
// Sets every square's index to 16, every list entry to empty, OfficerNo/PawnNo to -1.
void ClearIndex();
// Rebuilds PieceTab, OfficerNo, PawnNo and the indexes from Board's pieces and colours.
// Must follow any direct change of Board.
void CalcPieceTab();
// The pieces of the starting position on an empty board, with their lists; the sides to
// move and the history are left alone.
void SetUpStartingPieces();
// 1 when all five fields of the two moves are equal. The destination first: it tells
// most pairs apart at once.
inline int16_t EqMove(const MOVETYPE& a, const MOVETYPE& b) {
    return a.new1 == b.new1 && a.old == b.old && a.movpiece == b.movpiece &&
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

// The rook's squares of a castling move whose king lands on new1.
inline void GenCastSquare(SQUARETYPE new1, SQUARETYPE& castsquare, SQUARETYPE& cornersquare) {
    if ((new1 & 7) >= 4) {
        castsquare = new1 - 1;
        cornersquare = new1 + 1;
    } else {
        castsquare = new1 + 1;
        cornersquare = new1 - 2;
    }
}

// The list entry of the piece whose record stands on square s.
inline PIECETAB& EntryOf(int s) {
    return PieceTab[Board[s].color][Board[s].index];
}

// The two halves of Perform. Records are exchanged whole, never cleared: a captured
// piece's record keeps its colour and index on the square the capturer left, which is
// all a take-back needs.
inline void MakeOnBoard(const MOVETYPE& m) {
    if (m.content != empty) {
        Board[m.new1].piece = empty;
        EntryOf(m.new1).ipiece = empty;
    }
    std::swap(Board[m.new1], Board[m.old]);
    EntryOf(m.new1).isquare = m.new1;
    if (m.spe == 0) return;
    if (m.movpiece == king) {
        SQUARETYPE castsquare, cornersquare;
        GenCastSquare(m.new1, castsquare, cornersquare);
        std::swap(Board[castsquare], Board[cornersquare]);
        EntryOf(castsquare).isquare = castsquare;
    } else if (m.movpiece == pawn) {
        int epsquare = (m.new1 & 7) + (m.old & 0x70);
        Board[epsquare].piece = empty;
        EntryOf(epsquare).ipiece = empty;
    } else {
        BOARDTYPE& sq = Board[m.new1];
        sq.piece = m.movpiece;
        EntryOf(m.new1).ipiece = m.movpiece;
        if (OfficerNo[sq.color] < sq.index) OfficerNo[sq.color] = sq.index;
    }
}

inline void TakeBackOnBoard(const MOVETYPE& m) {
    std::swap(Board[m.old], Board[m.new1]);
    EntryOf(m.old).isquare = m.old;
    if (m.content != empty) {
        BOARDTYPE& sq = Board[m.new1];
        PIECETAB& entry = PieceTab[Opponent][sq.index];
        entry.ipiece = m.content;
        sq.piece = m.content;
        sq.color = Opponent;
        entry.isquare = m.new1;
    }
    if (m.spe == 0) return;
    if (m.movpiece == king) {
        SQUARETYPE castsquare, cornersquare;
        GenCastSquare(m.new1, castsquare, cornersquare);
        std::swap(Board[cornersquare], Board[castsquare]);
        EntryOf(cornersquare).isquare = cornersquare;
    } else if (m.movpiece == pawn) {
        int epsquare = (m.new1 & 7) + (m.old & 0x70);
        BOARDTYPE& sq = Board[epsquare];
        PIECETAB& entry = PieceTab[Opponent][sq.index];
        entry.ipiece = pawn;
        sq.piece = pawn;
        sq.color = Opponent;
        entry.isquare = SQUARETYPE(epsquare);
    } else {
        BOARDTYPE& sq = Board[m.old];
        sq.piece = pawn;
        EntryOf(m.old).ipiece = pawn;
        if (OfficerNo[sq.color] < sq.index) OfficerNo[sq.color] = sq.index;
    }
}

// Makes the move (resetmove 0) or takes it back (resetmove nonzero). Player is the side
// making the move in both cases; Opponent the side whose piece is captured. Checks nothing.
// Inline: the search makes and takes back every move it does not cut.
inline void Perform(const MOVETYPE& move, int16_t resetmove) {
    if (resetmove)
        TakeBackOnBoard(move);
    else
        MakeOnBoard(move);
    QDL_ASSERT_CONSISTENT();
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
