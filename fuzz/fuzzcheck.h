// What every fuzz target checks: a refused input changed nothing, an accepted one left a
// consistent board on which a short search finds a legal move.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/consistency.h"
#include "engine/movgen.h"
#include "engine/qdldefs.h"
#include "engine/random.h"
#include "engine/search.h"
#include "uci/ucimove.h"

// A failed check ends the run: libFuzzer keeps the input that did it.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Puts the input into the file that the reader under test opens; false when it cannot.
inline bool WriteInputFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return true;
}

// The position and the game's history (MovTab below 0; the search uses the rest), byte
// for byte.
struct ENGINESTATE {
    BOARDTYPE board[BOARDSIZE];
    PIECETAB pieces[2][PIECETABSIZE];
    int16_t officers[2], pawns[2];
    MOVETYPE history[-MOVTABFIRST];
    DEPTHTYPE depth;
    COLORTYPE player, opponent, programcolor;
    int16_t moveno;

    static ENGINESTATE Now() {
        ENGINESTATE s;
        std::memset(&s, 0, sizeof s);            // padding too, for the comparison
        for (int sq = 0; sq < BOARDSIZE; sq++) { // field by field: the padding is no state
            s.board[sq].piece = Board[sq].piece;
            s.board[sq].color = Board[sq].color;
            s.board[sq].index = Board[sq].index;
            s.board[sq].attacked = Board[sq].attacked;
        }
        std::memcpy(s.pieces, PieceTab, sizeof s.pieces);
        std::memcpy(s.officers, OfficerNo, sizeof s.officers);
        std::memcpy(s.pawns, PawnNo, sizeof s.pawns);
        std::memcpy(s.history, &MovTab[MOVTABFIRST], sizeof s.history);
        s.depth = Depth;
        s.player = Player;
        s.opponent = Opponent;
        s.programcolor = ProgramColor;
        s.moveno = MoveNo;
        return s;
    }
    bool operator==(const ENGINESTATE& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
    // The same after moves were made and taken back: a promotion taken back leaves
    // OfficerNo raised over the entry, which holds a pawn again.
    bool SameAfterMoves(ENGINESTATE after) const {
        for (int c = white; c <= black; c++)
            if (after.officers[c] >= officers[c] && after.officers[c] <= pawns[c])
                after.officers[c] = officers[c];
        return *this == after;
    }
};

// Whether move is legal in the game's position (Depth -1): LegalPrefix reads the
// history from the root of a search, Depth 0.
inline bool LegalNow(const MOVETYPE& move) {
    Depth = 0;
    bool legal = LegalPrefix(&move, 1) == 1;
    Depth = -1;
    return legal;
}

// The board agrees with its piece lists, the side that has just moved is not in check,
// and, unless the game is over, a search of two plies answers a legal move.
inline void CheckPlayable() {
    FUZZ_CHECK(BoardConsistent());
    FUZZ_CHECK(Depth == -1);
    FUZZ_CHECK(!Attacks(Player, PieceTab[Opponent][0].isquare));
    if (CountLegalMoves() == 0) return;
    ENGINESTATE before = ENGINESTATE::Now();
    LEVELTYPE level = Level;
    Level = plysearch;
    Analysis = 1;
    SingleStep = 1;
    SRand15(1);
    Depth = 0;
    FindMove(2);
    Depth = -1;
    Level = level;
    FUZZ_CHECK(LegalNow(MainLine[0]));
    FUZZ_CHECK(before.SameAfterMoves(ENGINESTATE::Now()));
}
