// The board model's operations: clearing the board, rebuilding the piece lists, and
// making and taking back moves. The data itself is declared in qdldefs.h.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// A square's record as one 8-byte word, for make and take-back. A load of a whole record
// is served from a recent store only when one store wrote all of it; std::swap of the
// struct writes records partly field by field, and the next make or take-back of a move
// through the same square then stalls on the read. So records move as whole words, and a
// captured piece is cleared or put back in the word before it is stored.
using RECORDWORD = uint64_t;
static_assert(sizeof(BOARDTYPE) == sizeof(RECORDWORD) && offsetof(BOARDTYPE, piece) == 0 &&
              offsetof(BOARDTYPE, color) == 2 && offsetof(BOARDTYPE, index) == 4 && empty == 0 &&
              std::endian::native == std::endian::little);
inline RECORDWORD LoadRecord(int sq) {
    RECORDWORD w;
    std::memcpy(&w, &Board[sq], sizeof w);
    return w;
}
inline void StoreRecord(int sq, RECORDWORD w) {
    std::memcpy(&Board[sq], &w, sizeof w);
}
// The record with piece and colour (its low 32 bits) replaced.
inline RECORDWORD WithPiece(RECORDWORD w, PIECETYPE p, COLORTYPE c) {
    return (w & ~RECORDWORD(0xFFFFFFFF)) | uint16_t(p) | RECORDWORD(uint16_t(c)) << 16;
}
// The list index of record w, and its list entry, read from the word itself rather than
// from the board just written.
inline int RecordIndex(RECORDWORD w) {
    return int16_t(w >> 32);
}
inline PIECETAB& EntryOfRecord(RECORDWORD w) {
    return PieceTab[int16_t(w >> 16)][RecordIndex(w)];
}
inline void ExchangeRecords(int a, int b) {
    RECORDWORD wa = LoadRecord(a), wb = LoadRecord(b);
    StoreRecord(a, wb);
    StoreRecord(b, wa);
}

// The two halves of Perform. Records are exchanged whole, never cleared: a captured
// piece's record keeps its colour and index on the square the capturer left, which is
// all a take-back needs.
inline void MakeOnBoard(const MOVETYPE& m) {
    const int from = m.old, to = m.new1;
    RECORDWORD mover = LoadRecord(from), target = LoadRecord(to);
    if (m.content != empty) {
        EntryOfRecord(target).ipiece = empty;
        target &= ~RECORDWORD(0xFFFF); // piece empty (0); colour and index stay
    }
    StoreRecord(to, mover);
    StoreRecord(from, target);
    EntryOfRecord(mover).isquare = SQUARETYPE(to);
    if (m.spe == 0) return;
    if (m.movpiece == king) {
        SQUARETYPE castsquare, cornersquare;
        GenCastSquare(m.new1, castsquare, cornersquare);
        ExchangeRecords(castsquare, cornersquare);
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
    const int from = m.old, to = m.new1;
    const PIECETYPE content = m.content;
    RECORDWORD mover = LoadRecord(to), target = LoadRecord(from);
    if (content != empty) {
        PieceTab[Opponent][RecordIndex(target)] = {SQUARETYPE(to), content};
        target = WithPiece(target, content, Opponent);
    }
    StoreRecord(from, mover);
    StoreRecord(to, target);
    EntryOfRecord(mover).isquare = SQUARETYPE(from);
    if (m.spe == 0) return;
    if (m.movpiece == king) {
        SQUARETYPE castsquare, cornersquare;
        GenCastSquare(m.new1, castsquare, cornersquare);
        ExchangeRecords(cornersquare, castsquare);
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
