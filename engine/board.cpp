#include "engine/board.h"

#include <cstring>

#include "engine/movgen.h"

BOARDTYPE Board[BOARDSIZE];
PIECETAB PieceTab[2][PIECETABSIZE];
int16_t OfficerNo[2], PawnNo[2];
MOVETYPE movetemp[MOVTABLAST - MOVTABFIRST + 1];
DEPTHTYPE Depth = -1;
COLORTYPE Player = white, Opponent = black;
int16_t PieceValue[7] = {0, 4096, 2304, 1216, 768, 768, 256};

void ClearBoard() {
    for (BOARDTYPE& sq : Board) {
        sq.piece = empty;
        sq.color = white;
    }
}

void ClearIndex() {
    for (BOARDTYPE& sq : Board) sq.index = NOINDEX;
    for (int c = white; c <= black; c++) {
        for (PIECETAB& entry : PieceTab[c]) entry.ipiece = empty;
        OfficerNo[c] = -1;
        PawnNo[c] = -1;
    }
}

// The squares in the order CalcPieceTab visits them: each square of files a-d paired
// with its point reflection (a1 h8 a2 h7 ... a8 h1 b1 g8 ... d8 e1). It fixes the order
// of like pieces in the lists and so the generators' move order.
static int NextSquare(int s) {
    s ^= 0x77;
    if ((s & 4) == 0) s = s < 0x70 ? s + 0x10 : (s + 0x11) & 0x73;
    return s;
}

void CalcPieceTab() {
    ClearIndex();
    for (int kind = king; kind <= pawn; kind++) {
        if (kind == pawn) {
            OfficerNo[white] = PawnNo[white];
            OfficerNo[black] = PawnNo[black];
        }
        int s = 0;
        do {
            BOARDTYPE& sq = Board[s];
            if (sq.piece == kind) {
                int16_t idx = ++PawnNo[sq.color];
                PieceTab[sq.color][idx] = {SQUARETYPE(s), PIECETYPE(kind)};
                sq.index = idx;
            }
            s = NextSquare(s);
        } while (s != 0);
    }
}

void SetUpStartingPieces() {
    ClearBoard();
    for (int f = 0; f < 8; f++) {
        InsertPiece(Pieces[f], white, f);
        InsertPiece(pawn, white, 0x10 + f);
        InsertPiece(pawn, black, 0x60 + f);
        InsertPiece(Pieces[f], black, 0x70 + f);
    }
    CalcPieceTab();
}

int16_t IllegalMove(const MOVETYPE& move) {
    Perform(move, 0);
    int16_t illegal = Attacks(Opponent, PieceTab[Player][0].isquare);
    Perform(move, 1);
    return illegal;
}

// The first square from s along dir that is occupied or off the board.
static inline int NextOccupied(int s, int dir) {
    do s += dir;
    while (OnBoard(s) && Board[s].piece == empty);
    return s;
}

void PrepareLegality(LEGALITYTYPE& legal) {
    int k = PieceTab[Player][0].isquare;
    legal.incheck = Attacks(Opponent, SQUARETYPE(k));
    legal.pinnedcount = 0;
    // From the king towards every enemy slider on one of its lines: one piece of Player's
    // in between, and nothing else, makes that piece pinned.
    const PIECETAB* list = PieceTab[Opponent];
    for (int i = 1; i <= OfficerNo[Opponent]; i++) {
        PIECETYPE p = list[i].ipiece;
        if (p != queen && p != rook && p != bishop) continue;
        int slider = list[i].isquare;
        const ATTACKTABTYPE& line = AttackTab[k - slider];
        if ((line.pieceset & BitTab[p]) == 0) continue;
        int s = NextOccupied(k, -line.direction);
        if (s != slider && Board[s].color == Player && NextOccupied(s, -line.direction) == slider)
            legal.pinned[legal.pinnedcount++] = SQUARETYPE(s);
    }
}

int LegalCount(const MOVETYPE* list, int n, const LEGALITYTYPE& legal) {
    int count = 0;
    for (int i = 1; i <= n; i++) count += !IllegalIn(legal, list[i]);
    return count;
}

// Hands every part of the saved position with its global to `copy(kept, global)`, so that
// Save and Restore walk the one list.
template <typename STATE, typename COPY> static void EachPart(STATE& state, COPY copy) {
    copy(state.board, Board);
    copy(state.pieces, PieceTab);
    copy(state.officers, OfficerNo);
    copy(state.pawns, PawnNo);
    copy(state.history, movetemp);
    copy(state.lostcastling, LostCastling);
    copy(state.depth, Depth);
    copy(state.player, Player);
    copy(state.opponent, Opponent);
    copy(state.programcolor, ProgramColor);
}

void SAVEDPOSITION::Save() {
    EachPart(*this, [](auto& kept, const auto& global) {
        static_assert(sizeof kept == sizeof global);
        std::memcpy(&kept, &global, sizeof kept);
    });
}

void SAVEDPOSITION::Restore() const {
    EachPart(*this, [](const auto& kept, auto& global) {
        static_assert(sizeof kept == sizeof global);
        std::memcpy(&global, &kept, sizeof kept);
    });
}
