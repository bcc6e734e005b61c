// Small helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/consistency.h"
#include "engine/fen.h"
#include "engine/movgen.h"

// Square number from algebraic text: Sq("e4") == 0x34.
inline SQUARETYPE Sq(const char* name) {
    return SQUARETYPE((name[1] - '1') * 16 + (name[0] - 'a'));
}

// Sets up a position from FEN, failing the test when it is refused.
inline void LoadFen(const std::string& fen) {
    std::string error;
    ASSERT_TRUE(ReadFen(fen, &error)) << fen << ": " << error;
}

inline MOVETYPE Move(const char* from, const char* to, PIECETYPE piece, PIECETYPE content = empty,
                     int16_t spe = 0) {
    return {Sq(to), Sq(from), spe, piece, content};
}

// A byte image of the position, to compare before and after makes and take-backs.
struct Snapshot {
    BOARDTYPE board[BOARDSIZE];
    PIECETAB pieces[2][PIECETABSIZE];
    int16_t officers[2], pawns[2];
    Snapshot() {
        std::memcpy(board, Board, sizeof board);
        std::memcpy(pieces, PieceTab, sizeof pieces);
        std::memcpy(officers, OfficerNo, sizeof officers);
        std::memcpy(pawns, PawnNo, sizeof pawns);
    }
    bool SameBoardAndLists() const {
        for (int s = 0; s < BOARDSIZE; s++) {
            const BOARDTYPE &a = board[s], &b = Board[s];
            if (a.piece != b.piece || a.color != b.color || a.index != b.index ||
                a.attacked != b.attacked)
                return false;
        }
        for (int c = 0; c < 2; c++)
            for (int i = 0; i < PIECETABSIZE; i++)
                if (pieces[c][i].isquare != PieceTab[c][i].isquare ||
                    pieces[c][i].ipiece != PieceTab[c][i].ipiece)
                    return false;
        return pawns[0] == PawnNo[0] && pawns[1] == PawnNo[1];
    }
};

// Plays a move as the game record does: made, sides swapped, the history shifted down so
// the move lands in MovTab[-1]; Depth stays -1.
inline void GameMove(const MOVETYPE& m) {
    Perform(m, 0);
    SwapSides();
    MovTab[0] = m;
    ShiftHistory(0);
}

// Plays moves given as "g1f3 g8f6 ..." (quiet moves and captures; no special moves).
inline void GameMoves(const char* text) {
    for (const char* p = text; *p;) {
        while (*p == ' ') p++;
        if (!*p) break;
        char from[3] = {p[0], p[1], 0}, to[3] = {p[2], p[3], 0};
        p += 4;
        MOVETYPE m = {Sq(to), Sq(from), 0, Board[Sq(from)].piece, Board[Sq(to)].piece};
        GameMove(m);
    }
}

// The notation of a move as from-to text, "e2e4".
inline std::string Coord(const MOVETYPE& m) {
    std::string s;
    for (int sq : {int(m.old), int(m.new1)}) {
        s += char('a' + (sq & 7));
        s += char('1' + (sq >> 4));
    }
    return s;
}
