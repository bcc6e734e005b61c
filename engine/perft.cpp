#include "engine/perft.h"

#include "engine/board.h"
#include "engine/movgen.h"

namespace {

// An enemy piece on s that the generator lists as a victim (never the king).
inline bool Victim(int s) {
    return Board[s].color == Opponent && Board[s].piece != king;
}

// The moves of Player's piece on from, one by one, as the game-level generator lists
// them (promotions four times): quiet moves, then captures. capture says whether the
// piece's captures are listed (not for an officer past OfficerNo, which the generator
// does not count among the capturers).
template <class Visit> void VisitMoves(int from, bool capture, Visit&& visit) {
    PIECETYPE p = Board[from].piece;
    if (p == pawn) {
        auto pawnmove = [&](int to) {
            MOVETYPE m = {SQUARETYPE(to), SQUARETYPE(from), 0, pawn, Board[to].piece};
            if (!LastRank(to)) return visit(m);
            m.spe = 1;
            for (int q = queen; q <= knight; q++) {
                m.movpiece = PIECETYPE(q);
                visit(m);
            }
            return false;
        };
        WalkPawn(from, Player, pawnmove);
        for (int to : {from + PawnDir[Player] - 1, from + PawnDir[Player] + 1})
            if (OnBoard(to) && Board[to].piece != empty && Victim(to)) pawnmove(to);
        return;
    }
    auto move = [&](int to) {
        return visit(MOVETYPE{SQUARETYPE(to), SQUARETYPE(from), 0, p, Board[to].piece});
    };
    WalkOfficer(p, from, move, [&](int to) {
        if (capture && Victim(to)) move(to);
    });
}

// The legal moves of Player, counted without a list: what LegalCount answers for the
// generator's list. Out of check, every move of a piece that is neither pinned nor the
// king, other than en passant, is legal (see IllegalIn): those are only counted as the
// walk meets them. The king's steps, the pinned pieces' moves and en passant are tested
// one by one; in check the whole list is.
uint64_t CountLegalMoves() {
    LEGALITYTYPE legal;
    PrepareLegality(legal);
    if (legal.incheck) {
        MOVETYPE list[MAXMOVES + 1];
        return LegalCount(list, ListMoves(list), legal);
    }
    uint64_t count = 0;
    auto counted = [&](const MOVETYPE&) {
        count++;
        return false;
    };
    auto tested = [&](const MOVETYPE& m) {
        count += !IllegalIn(legal, m);
        return false;
    };
    const PIECETAB* pieces = PieceTab[Player];
    for (int i = 0; i <= PawnNo[Player]; i++) {
        PIECETYPE p = pieces[i].ipiece;
        int from = pieces[i].isquare;
        bool capture = p == pawn || i <= OfficerNo[Player];
        if (p == empty) continue;
        if (p == king || Pinned(legal, from))
            VisitMoves(from, capture, tested);
        else
            VisitMoves(from, capture, counted);
    }
    // Castling is listed only when fully legal; en passant is tested.
    for (int dir = 0; dir < 2; dir++) {
        MOVETYPE m = {CastMove[Player][dir].castnew, CastMove[Player][dir].castold, 1, king, empty};
        count += KillMovGen(m);
    }
    const MOVETYPE& p = MovTab[Depth - 1];
    if (DoubleStep(p)) {
        MOVETYPE m = {SQUARETYPE((p.new1 + p.old) / 2), 0, 1, pawn, empty};
        for (int s : {p.new1 - 1, p.new1 + 1}) {
            if (!OnBoard(s)) continue;
            m.old = SQUARETYPE(s);
            count += KillMovGen(m) && !IllegalMove(m);
        }
    }
    return count;
}

// The sum of Perft(depth - 1) after each legal move of list[1..n].
uint64_t PerftAfterEach(const MOVETYPE* list, int n, int depth) {
    LEGALITYTYPE legal;
    PrepareLegality(legal);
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

} // namespace

uint64_t Perft(int depth) {
    if (depth <= 0) return 1;
    // While generating, MovTab[Depth - 1] is the last move played.
    Depth++;
    uint64_t total;
    if (depth == 1) {
        total = CountLegalMoves();
    } else {
        MOVETYPE list[MAXMOVES + 1];
        total = PerftAfterEach(list, ListMoves(list), depth);
    }
    Depth--;
    return total;
}
