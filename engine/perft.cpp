#include "engine/perft.h"

#include "engine/board.h"
#include "engine/movgen.h"

static inline void SwapSides() {
    COLORTYPE c = Player;
    Player = Opponent;
    Opponent = c;
}

uint64_t Perft(int depth) {
    if (depth <= 0) return 1;
    MOVETYPE list[MAXMOVES + 1];
    // While generating, MovTab[Depth - 1] is the last move played.
    Depth++;
    int n = ListMoves(list);
    LEGALITYTYPE legal;
    PrepareLegality(legal);
    uint64_t total = 0;
    for (int i = 1; i <= n; i++) {
        const MOVETYPE& m = list[i];
        if (IllegalIn(legal, m)) continue;
        if (depth == 1) {
            total++;
            continue;
        }
        MovTab[Depth] = m;
        Perform(m, 0);
        SwapSides();
        total += Perft(depth - 1);
        SwapSides();
        Perform(m, 1);
    }
    Depth--;
    return total;
}
