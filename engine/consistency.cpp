/*
 * Checks the board and the piece lists against each other in both directions: a listed piece must
 * match its square, and an occupied square must match its list entry. One direction alone would
 * miss a piece standing on the board but absent from the lists.
 */
#include "engine/consistency.h"

#include "engine/qdldefs.h"

static bool ListConsistent(int c) {
    if (PawnNo[c] < -1 || PawnNo[c] >= PIECETABSIZE) return false;
    if (OfficerNo[c] < -1 || OfficerNo[c] > PawnNo[c]) return false;
    for (int i = 0; i < PIECETABSIZE; i++) {
        const PIECETAB& e = PieceTab[c][i];
        // A capture empties an entry in place, so gaps within the list are legal.
        if (e.ipiece == empty) continue;
        if (i > PawnNo[c]) return false;
        if (i > OfficerNo[c] && e.ipiece != pawn) return false;
        // Fails both for a king elsewhere and for another piece at index 0.
        if ((i == 0) != (e.ipiece == king)) return false;
        if (e.isquare < 0 || e.isquare >= BOARDSIZE || !OnBoard(e.isquare)) return false;
        const BOARDTYPE& sq = Board[e.isquare];
        if (sq.piece != e.ipiece || sq.color != c || sq.index != i) return false;
    }
    return true;
}

bool BoardConsistent() {
    if (!ListConsistent(white) || !ListConsistent(black)) return false;
    for (int s = 0; s < BOARDSIZE; s++) {
        const BOARDTYPE& sq = Board[s];
        if (sq.piece == empty) continue;
        if (!OnBoard(s) || sq.piece > pawn || sq.color < white || sq.color > black) return false;
        if (sq.index < 0 || sq.index >= PIECETABSIZE) return false;
        const PIECETAB& e = PieceTab[sq.color][sq.index];
        if (e.ipiece != sq.piece || e.isquare != s) return false;
    }
    return true;
}
