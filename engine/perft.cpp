#include "engine/perft.h"

#include "engine/board.h"
#include "engine/movgen.h"

// The sum of Perft(depth - 1) after each legal move of list[1..n].
static uint64_t PerftAfterEach(const MOVETYPE* list, int n, int depth) {
    LEGALITYTYPE legal;
    PrepareLegality(legal);
    if (depth == 1) return LegalCount(list, n, legal);
    uint64_t total = 0;
    for (int i = 1; i <= n; i++) {
        const MOVETYPE& m = list[i];
        if (IllegalIn(legal, m)) continue;
        MovTab[Depth] = m;
        Perform(m, 0);
        SwapSides();
        total += Perft(depth - 1);
        SwapSides();
        Perform(m, 1);
    }
    return total;
}

uint64_t Perft(int depth) {
    if (depth <= 0) return 1;
    MOVETYPE list[MAXMOVES + 1];
    // While generating, MovTab[Depth - 1] is the last move played.
    Depth++;
    uint64_t total = PerftAfterEach(list, ListMoves(list), depth);
    Depth--;
    return total;
}
