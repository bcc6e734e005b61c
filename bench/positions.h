// The fixed positions of the benchmarks (openings, middlegames, endgames, each with the
// depth it is searched to) and the settings their searches start from. quendal-bench's
// no-argument run and its signature use them, and shell-bench searches the same ones in
// the same way inside the window, so the two can be compared.
#pragma once

#include "engine/qdldefs.h"
#include "engine/random.h"

struct BENCHPOSITION {
    const char* name;
    const char* fen;
    int depth;
};

inline constexpr BENCHPOSITION BenchPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 7},
    {"open-game", "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 7},
    {"sicilian", "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", 7},
    {"queens-gambit", "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4", 7},
    {"dragon", "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
    {"rook-ending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 9},
    {"pawn-ending", "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1", 16},
    {"rook-mate", "8/8/8/4k3/8/8/8/R3K3 w - - 0 1", 9},
};

// Level plysearch, the program thinking about its own move (no clock, no pondering), the
// engine's own piece values, and the generator seeded with 1 so that the node counts are
// the same on every machine. The position must be set first (ProgramColor is its mover).
inline void PrepareBenchSearch() {
    for (int p = 0; p < 7; p++) PieceValue[p] = InitialPieceValue[p];
    Level = plysearch;
    Analysis = 1;
    SingleStep = 1;
    ProgramColor = Player;
    SRand15(1);
    Depth = 0;
}
