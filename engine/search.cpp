#include "engine/search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdio>

#include "engine/board.h"
#include "engine/clock.h"
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/movestr.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"

LINETYPE MainLine;
MAXTYPE MainEvalu;
int16_t MaxDepth;
int16_t LegalMoves;
int16_t SkipSearch;
int16_t ComputerThinking;
NODEVAL Nodes;
CLOCKTYPE ChessClock;

MOVETYPE killingmove[MAXPLY + 1][2];
int16_t chcktb[MOVTABLAST + 2];
int16_t passdpawn[MOVTABLAST + 3];
MAXTYPE alphawindow;
MAXTYPE repeatevalu;

namespace {

// The phase that produced the move being tried at a node.
enum MOVGENTYPE : int16_t { mane, specialcap, kill, norml };

// What a node knows about the move that led to it.
struct INFTYPE {
    int16_t principvar; // the node lies on the previous iteration's principal variation
    MAXTYPE value;      // static value after the move, for the side that made it
    MAXTYPE evaluation; // the move's value so far for that side
};

// The working record of one node.
struct SEARCHTYPE {
    LINETYPE line;         // best line below the move being tried; the child's bestline
    int16_t capturesearch; // the node belongs to the capture search
    MAXTYPE maxval;        // best value so far (fail-soft)
    int16_t nextply;       // remaining depth for the child
    INFTYPE next;          // what the child knows about the move being tried
    int16_t zerowindow;    // the move is being searched with a null window
    MOVGENTYPE movgentype; // phase of the move being tried
    int16_t incheck;       // the side to move is in check; -1 until first asked
    SQUARESET earlier;     // quiet phase: where the moves tried before land
};

// The parameters of one node.
struct PARAMTYPE {
    MAXTYPE alpha, beta;
    int16_t ply; // remaining depth; <= 0 at the horizon
    INFTYPE* inf;
    LINETYPE* bestline; // the line to fill; [Depth] is the node's PV move, later its best
    SEARCHTYPE* S;
};

constexpr int FULLWINDOW = 0x7F00; // 32512
constexpr int MATEBOUND = 0x6000;  // the mate search's root bound

INFTYPE startinf; // the root's inf

inline MAXTYPE MatedValue() {
    return MAXTYPE(Depth * MATEPLY - MATESCORE);
}

inline bool KingAttacked(COLORTYPE side) {
    return Attacks(COLORTYPE(1 - side), PieceTab[side][0].isquare);
}

// After a move from old by Player, who was not in check: whether the square it left opens
// a line from Player's king to an enemy queen, rook or bishop that moves along it.
inline bool OpensLine(int old) {
    int k = PieceTab[Player][0].isquare;
    const ATTACKTABTYPE& line = AttackTab[old - k];
    constexpr SETOFPIECE sliders = BitTab[queen] | BitTab[rook] | BitTab[bishop];
    if ((line.pieceset & sliders) == 0) return false;
    int s = k + line.direction;
    while (OnBoard(s) && Board[s].piece == empty) s += line.direction;
    return OnBoard(s) && Board[s].color == Opponent &&
           (BitTab[Board[s].piece] & line.pieceset & sliders) != 0;
}

// Whether the side to move at the node is in check, asked once per node. From the second
// ply on its king was not attacked before the last move (its own move before that was
// tested), so after an ordinary move only the piece that moved, or a line through the
// square it left, can attack it. At the first plies and after a special move (which moves
// or takes a second piece) Attacks answers.
inline bool InCheck(SEARCHTYPE* S) {
    if (S->incheck >= 0) return S->incheck;
    const MOVETYPE& last = MovTab[Depth - 1];
    if (Depth < 2 || last.spe)
        S->incheck = KingAttacked(Player);
    else
        S->incheck =
            PieceAttacks(last.movpiece, Opponent, last.new1, PieceTab[Player][0].isquare) ||
            OpensLine(last.old);
    assert(S->incheck == KingAttacked(Player));
    return S->incheck;
}

// Whether the move just made by Player leaves Player's king attacked, as KingAttacked
// answers. A king that was not in check can be attacked after a move of another piece
// (other than en passant, which takes a second piece away) only through the square that
// piece left: whatever it captured or blocks can attack nothing new.
inline bool LeavesKingAttacked(const MOVETYPE& m, bool wasincheck) {
    if (wasincheck || m.movpiece == king || (m.spe && m.movpiece == pawn))
        return KingAttacked(Player);
    return OpensLine(m.old);
}

int16_t loopbody(PARAMTYPE* P);
int16_t generatedbefore(PARAMTYPE* P);
MAXTYPE search(MAXTYPE alpha, MAXTYPE beta, int16_t ply, INFTYPE* inf, LINETYPE* bestline);

// ---------------------------------------------------------------------------------------
// Move generation by phases.
// ---------------------------------------------------------------------------------------

// Before the quiet moves: the squares where the moves generatedbefore compares them with
// land (this depth's line entry and killers). A quiet move landing elsewhere is none of
// them. storeline may later put a quiet move of this phase into the line entry, but each
// quiet move is generated once, so no later one can equal it.
inline void NoteEarlierMoves(PARAMTYPE* P) {
    SQUARESET squares = 0;
    if (Depth < LINELENGTH) squares |= SquareBit((*P->bestline)[Depth].new1);
    for (const MOVETYPE& k : killingmove[Depth]) squares |= SquareBit(k.new1);
    P->S->earlier = squares;
}

// Whether the node's quiet moves may be decided by CutAtHorizon: a full-width node below
// the root whose children lie at the horizon, outside the mate search.
inline bool AtHorizon(const PARAMTYPE* P) {
    return P->ply <= 1 && Depth > 0 && Level != matesearch && !P->S->capturesearch;
}

// Most quiet moves next to the horizon cannot raise alpha, and update cuts them (its
// Steps 2-5) before they are made. This decides such a move with the same values and
// counts it, without the rest of loopbody. Its cut leaves nothing that anything reads:
// checktab, passedpawn and pawnbit of this depth, the child's line and window are all
// written again before the next move is made. True when the move is done with (tried
// before, or cut); false: loopbody must try it.
bool CutAtHorizon(PARAMTYPE* P, const MOVETYPE& m) {
    if ((P->S->earlier & SquareBit(m.new1)) != 0 && generatedbefore(P)) return true;
    MAXTYPE value = MAXTYPE(QuietStatEvalu(m) - P->inf->value);
    if (P->alpha < value) return false;
    bool check = PieceAttacks(m.movpiece, Player, m.new1, PieceTab[Opponent][0].isquare);
    if (check || (m.movpiece == pawn && OuterRanks(m.new1) && P->ply > 0)) return false;
    IncNode(&Nodes);
    P->S->maxval = std::max(P->S->maxval, value);
    return true;
}

// Tries the pawn move prepared in MovTab[Depth] as the four promotions.
int16_t pawnpromotiongen(PARAMTYPE* P) {
    MOVETYPE& m = MovTab[Depth];
    m.spe = 1;
    for (int promote = queen; promote <= knight; promote++) {
        m.movpiece = PIECETYPE(promote);
        if (loopbody(P)) return 1;
    }
    m.spe = 0;
    return 0;
}

// What a node knows of its side's capturers: where its officers and its pawns could
// capture, and the officers' records (Capturers), gathered only once a victim lies in
// their reach, as most nodes never need them. Every candidate is taken back before the
// next, so the pieces stand still while the node runs.
struct NODECAPTURERS {
    SQUARESET reach;     // OfficerReach(Player)
    SQUARESET pawnreach; // PawnReach(Player); every square until taken
    int n;               // -1 until gathered
    CAPTURER by[PIECETABSIZE];
};

// Every capture of the piece on newsq: pawns first, then officers, least valuable first.
// Where no pawn or no officer could capture, none is tested. Inlined into both callers:
// the victim loop calls it for every victim of every node.
[[gnu::always_inline]] inline int16_t capmovgen(SQUARETYPE newsq, PARAMTYPE* P,
                                                NODECAPTURERS& cap) {
    MOVETYPE& m = MovTab[Depth];
    m.content = Board[newsq].piece;
    m.spe = 0;
    m.new1 = newsq;
    m.movpiece = pawn;
    SQUARESET bit = SquareBit(newsq);
    if ((cap.pawnreach & bit) != 0) {
        int nxtsq = newsq - PawnDir[Player];
        for (int sq = nxtsq - 1; sq <= nxtsq + 1; sq += 2) {
            if (!OnBoard(sq) || !Holds(sq, pawn, Player)) continue;
            m.old = SQUARETYPE(sq);
            if (LastRank(newsq) ? pawnpromotiongen(P) : loopbody(P)) return 1;
        }
    }
    if ((cap.reach & bit) == 0) return 0;
    if (cap.n < 0) cap.n = Capturers(cap.by);
    for (int k = 0; k < cap.n; k++) {
        const CAPTURER& c = cap.by[k];
        if (!CapturerAttacks(c, newsq)) continue;
        m.old = SQUARETYPE(c.square);
        m.movpiece = c.piece;
        if (loopbody(P)) return 1;
    }
    return 0;
}

// Every non-capturing move of the piece on oldsq (no castling).
int16_t noncapmovgen(SQUARETYPE oldsq, PARAMTYPE* P) {
    MOVETYPE& m = MovTab[Depth];
    m.spe = 0;
    m.old = oldsq;
    m.movpiece = Board[oldsq].piece;
    m.content = empty;
    bool horizon = AtHorizon(P);
    auto tryquiet = [&](int to) -> bool {
        m.new1 = SQUARETYPE(to);
        return horizon && CutAtHorizon(P, m) ? 0 : loopbody(P);
    };
    if (m.movpiece == pawn)
        return WalkPawn(oldsq, Player, [&](int to) {
            if (!LastRank(to)) return tryquiet(to);
            m.new1 = SQUARETYPE(to);
            return pawnpromotiongen(P) != 0;
        });
    return WalkOfficer(m.movpiece, oldsq, tryquiet, [](int) {});
}

int16_t castlingmovgen(PARAMTYPE* P) {
    // Either castling needs the king on its first square (CalcCastling's first test), so a
    // king that has left it spares both tests.
    if (PieceTab[Player][0].isquare != CastMove[Player][0].castold) return 0;
    MOVETYPE& m = MovTab[Depth];
    m.spe = 1;
    m.movpiece = king;
    m.content = empty;
    for (int castdir = 0; castdir < 2; castdir++) {
        m.new1 = CastMove[Player][castdir].castnew;
        m.old = CastMove[Player][castdir].castold;
        if (KillMovGen(m) && loopbody(P)) return 1;
    }
    return 0;
}

int16_t epcapmovgen(PARAMTYPE* P) {
    const MOVETYPE& prev = MovTab[Depth - 1];
    if (!DoubleStep(prev)) return 0;
    MOVETYPE& m = MovTab[Depth];
    m.spe = 1;
    m.movpiece = pawn;
    m.content = empty;
    m.new1 = SQUARETYPE((prev.new1 + prev.old) / 2);
    for (int sq = prev.new1 - 1; sq <= prev.new1 + 1; sq += 2) {
        if (!OnBoard(sq)) continue;
        m.old = SQUARETYPE(sq);
        if (KillMovGen(m) && loopbody(P)) return 1;
    }
    return 0;
}

// 1 when the move in MovTab[Depth] was already tried at this node in an earlier phase.
int16_t generatedbefore(PARAMTYPE* P) {
    SEARCHTYPE* S = P->S;
    const MOVETYPE& m = MovTab[Depth];
    if (S->movgentype == mane) return 0;
    if (Depth < LINELENGTH && EqMove(m, (*P->bestline)[Depth])) return 1;
    if (S->capturesearch || S->movgentype == kill) return 0;
    return EqMove(m, killingmove[Depth][0]) || EqMove(m, killingmove[Depth][1]);
}

// The moves of a node, phase by phase, until loopbody asks to stop.
void searchmovgen(PARAMTYPE* P) {
    SEARCHTYPE* S = P->S;
    const MOVETYPE& prev = MovTab[Depth - 1];

    // Step 1. The previous iteration's principal-variation move.
    if (Depth < LINELENGTH && (*P->bestline)[Depth].movpiece != empty) {
        MovTab[Depth] = (*P->bestline)[Depth];
        S->movgentype = mane;
        if (loopbody(P)) return;
    }
    // Step 2. Recaptures on the square of the previous move.
    NODECAPTURERS cap;
    cap.reach = OfficerReach(Player);
    cap.pawnreach = ~SQUARESET(0);
    cap.n = -1;
    if (prev.movpiece != empty && prev.movpiece != king) {
        S->movgentype = specialcap;
        if (capmovgen(prev.new1, P, cap)) return;
    }
    // Step 3. The killers of this depth, if still possible.
    S->movgentype = kill;
    if (!S->capturesearch) {
        for (const MOVETYPE& killer : killingmove[Depth]) {
            if (killer.movpiece == empty || !KillMovGen(killer)) continue;
            MovTab[Depth] = killer;
            if (loopbody(P)) return;
        }
    }
    // Step 4. Other captures, most valuable victim first.
    S->movgentype = norml;
    // Only the pieces a pawn or an officer could reach, in list order; step 2 has done
    // the piece on the previous move's square.
    int recaptured = prev.movpiece != empty ? prev.new1 : -1;
    cap.pawnreach = PawnReach(Player);
    uint32_t victims = Victims(cap.reach | cap.pawnreach, recaptured);
    for (; victims != 0; victims &= victims - 1) {
        const PIECETAB& victim = PieceTab[Opponent][std::countr_zero(victims)];
        if (capmovgen(victim.isquare, P, cap)) return;
    }
    if (S->capturesearch) {
        // Step 5. In the capture search: the push of this side's seventh-rank pawn.
        int sq = passedpawn[Depth - 2];
        if (sq >= 0 && Board[sq].piece == pawn && Board[sq].color == Player &&
            noncapmovgen(SQUARETYPE(sq), P))
            return;
    } else {
        // Step 6. Castling, then the quiet moves: pawns first, the king last.
        if (castlingmovgen(P)) return;
        NoteEarlierMoves(P);
        for (int i = PawnNo[Player]; i >= 0; i--) {
            const PIECETAB& piece = PieceTab[Player][i];
            if (piece.ipiece != empty && noncapmovgen(piece.isquare, P)) return;
        }
    }
    // Step 7. En passant.
    epcapmovgen(P);
}

// A second hit on the weaker killer promotes it; a new killer replaces the weaker one.
void recordkiller(const LINETYPE& bestline) {
    if (Depth == MAXPLY) return;
    const MOVETYPE& best = bestline[Depth];
    if (best.movpiece == empty) return;
    const MOVETYPE& prev = MovTab[Depth - 1];
    if (prev.movpiece != empty && best.new1 == prev.new1) return;
    MOVETYPE* k = killingmove[Depth];
    if (k[0].movpiece == empty || EqMove(best, k[1])) {
        k[1] = k[0];
        k[0] = best;
    } else if (!EqMove(best, k[0])) {
        k[1] = best;
    }
}

// ---------------------------------------------------------------------------------------
// Trying one move.
// ---------------------------------------------------------------------------------------

void ShowRootMove() {
    if (!SearchHooks.rootmove) return;
    char text[32];
    std::snprintf(text, sizeof text, "%-7d%7s", MaxDepth, MoveStr(&MovTab[0]));
    SearchHooks.rootmove(text);
}

// The mate search follows every move to the horizon and only checks beyond it.
int16_t updatemate(PARAMTYPE* P, const MOVETYPE& m) {
    SEARCHTYPE* S = P->S;
    Perform(m, 0);
    if (KingAttacked(Player)) {
        Perform(m, 1);
        return 1;
    }
    if (Depth == 0) LegalMoves++;
    checktab[Depth] = 0;
    passedpawn[Depth] = -1;
    S->next.value = S->next.evaluation = 0;
    if (S->nextply <= 0) {
        if (S->nextply == 0) checktab[Depth] = Attacks(Player, PieceTab[Opponent][0].isquare);
        if (checktab[Depth] == 0 && P->alpha >= 0) {
            S->maxval = std::max<MAXTYPE>(S->maxval, 0);
            Perform(m, 1);
            return 1;
        }
    }
    return 0;
}

int16_t updatenormal(PARAMTYPE* P, const MOVETYPE& m) {
    SEARCHTYPE* S = P->S;
    // Step 1. The first iteration's capture search takes only gaining captures, and
    // captures by the piece that moved two plies ago.
    if (MaxDepth <= 1 && S->capturesearch && Depth >= 2 && m.content >= m.movpiece &&
        S->movgentype != specialcap && m.old != MovTab[Depth - 2].new1)
        return 1;
    // Step 2. The static value after the move, incrementally.
    S->next.value = MAXTYPE(StatEvalu(m) - P->inf->value);
    // Step 3. Direct checks by the moved piece are extended.
    checktab[Depth] = PieceAttacks(m.movpiece, Player, m.new1, PieceTab[Opponent][0].isquare);
    if (checktab[Depth]) S->nextply = P->ply;
    // Step 4. So are pawns arriving on their seventh rank.
    passedpawn[Depth] = passedpawn[Depth - 2];
    if (m.movpiece == pawn && OuterRanks(m.new1)) {
        passedpawn[Depth] = m.new1;
        S->nextply = P->ply;
    }
    // Step 5. Near the horizon a move whose static value cannot raise alpha is cut.
    if (S->nextply <= 0 && !checktab[Depth] && Depth > 0 && P->alpha >= S->next.value) {
        S->maxval = std::max(S->maxval, S->next.value);
        return 1;
    }
    // Step 6. Make it; it must not leave the own king attacked.
    bool wasincheck = m.movpiece != king && InCheck(S);
    Perform(m, 0);
    if (LeavesKingAttacked(m, wasincheck)) {
        Perform(m, 1);
        return 1;
    }
    // Step 7. The seventh-rank pawn may have gone.
    int pp = passedpawn[Depth];
    if (pp >= 0 && (Board[pp].piece != pawn || Board[pp].color != Player)) passedpawn[Depth] = -1;
    // Step 8. A little noise at the root, 0 to 3.
    if (Depth == 0) {
        LegalMoves++;
        S->next.value = MAXTYPE(S->next.value + (Rand15() * 4) / 32768);
    }
    S->next.evaluation = S->next.value;
    return 0;
}

// 1 = the move was rejected and is not on the board; 0 = it is made and valued.
int16_t update(PARAMTYPE* P) {
    const MOVETYPE& m = MovTab[Depth];
    IncNode(&Nodes);
    P->S->nextply = int16_t(P->ply - 1);
    int16_t rejected = Level == matesearch ? updatemate(P, m) : updatenormal(P, m);
    if (Analysis && Depth == 0) ShowRootMove();
    return rejected;
}

// Repetition(1) finds the position of four plies back only when each of the last two
// moves takes back its side's move before, square for square (and all four are
// reversible, which it tests itself); this necessary test spares nearly every call.
inline bool MayRepeatFourPliesBack() {
    const MOVETYPE* m = &MovTab[Depth];
    return m[0].old == m[-2].new1 && m[0].new1 == m[-2].old && m[-1].old == m[-3].new1 &&
           m[-1].new1 == m[-3].old;
}

// 1 when the move just made repeats a position (its evaluation becomes 0). At the first
// reply the root side's prospects tilt replies that head for a draw.
int16_t drawgame(SEARCHTYPE* S) {
    if (Depth == 1) {
        int searchfifty = FiftyMoveCnt();
        int searchrepeat = Repetition(0);
        if (searchrepeat >= 3) {
            S->next.evaluation = 0;
            return 1;
        }
        int drawcount = searchfifty >= 96 ? 3 : searchrepeat >= 2 ? 2 : searchfifty >= 20 ? 1 : 0;
        int tendency = (repeatevalu / 4) * drawcount;
        S->next.value = MAXTYPE(S->next.value + tendency);
        S->next.evaluation = MAXTYPE(S->next.evaluation + tendency);
    }
    if (Depth >= 3 && MayRepeatFourPliesBack() && Repetition(1) >= 2) {
        S->next.evaluation = 0;
        return 1;
    }
    return 0;
}

void storeline(PARAMTYPE* P) {
    SEARCHTYPE* S = P->S;
    if (Depth < LINELENGTH) {
        // A line is read from a node's own Depth up to its first empty move, never past
        // it nor below (each level up writes its own entry), so only that part is copied.
        LINETYPE& to = *P->bestline;
        to[Depth] = MovTab[Depth];
        for (int d = Depth + 1; d < LINELENGTH; d++) {
            to[d] = S->line[d];
            if (S->line[d].movpiece == empty) break;
        }
    }
    if (Depth == 0) {
        MainEvalu = S->maxval;
        // The mate search measures every later root move against the mate bound again.
        if (Level == matesearch) S->maxval = alphawindow;
        if (Analysis && SearchHooks.bestline) SearchHooks.bestline(MainLine, MainEvalu);
    }
}

// Tries the move generated into MovTab[Depth]: 1 = stop this node (cut-off or stop).
int16_t loopbody(PARAMTYPE* P) {
    SEARCHTYPE* S = P->S;

    // Step 1. A move an earlier phase tried already.
    if (generatedbefore(P)) return 0;
    // Step 2. The child's line starts empty, or with the rest of the principal variation.
    if (Depth < LINELENGTH) {
        if (Depth + 1 < LINELENGTH) S->line[Depth + 1] = ZeroMove;
        if (S->movgentype == mane) S->line = *P->bestline;
    }
    // Step 3. On the principal variation later moves first get a null window.
    S->next.principvar = 0;
    S->zerowindow = 0;
    if (P->inf->principvar) {
        if (S->movgentype == mane)
            S->next.principvar =
                Depth + 1 < LINELENGTH && (*P->bestline)[Depth + 1].movpiece != empty;
        else
            S->zerowindow = S->maxval >= P->alpha;
    }
    for (;;) {
        // Step 4. Make and value the move.
        if (update(P)) return 0;
        // Step 5. Search the reply unless the move ends the line.
        bool searched = !(Level == matesearch && S->nextply <= 0 && checktab[Depth] == 0);
        if (searched && drawgame(S)) searched = false;
        if (searched && Depth >= MAXPLY) searched = false;
        if (searched) {
            SwapSides();
            Depth++;
            MAXTYPE result = S->zerowindow ? search(MAXTYPE(-P->alpha - 1), MAXTYPE(-P->alpha),
                                                    S->nextply, &S->next, &S->line)
                                           : search(MAXTYPE(-P->beta), MAXTYPE(-P->alpha),
                                                    S->nextply, &S->next, &S->line);
            S->next.evaluation = MAXTYPE(-result);
            Depth--;
            SwapSides();
        }
        // Step 6. Take it back.
        Perform(MovTab[Depth], 1);
        // Step 7. Stopped below.
        if (SkipSearch) return 1;
        // Step 8. Poll.
        int16_t lastanalysis = Analysis;
        if (SearchHooks.poll) SearchHooks.poll();
        // Step 9. Time check after every root move, or when pondering has just turned into
        // the program's own thinking. A root that is failing low gets more time.
        if (!SkipSearch && Analysis && !SingleStep && (Depth == 0 || lastanalysis == 0)) {
            StopTime(&ChessClock);
            if (MainEvalu > alphawindow && ChessClock.totaltime >= 1.5 * WantedTime) SkipSearch = 1;
        }
        // Step 10. The first iteration of the program's own thinking always completes.
        if (Analysis && MaxDepth <= 1) SkipSearch = 0;
        // Step 11. The best value so far.
        S->maxval = std::max(S->maxval, S->next.evaluation);
        // Step 12. The principal-variation move always stores its line.
        if (Depth < LINELENGTH && EqMove(MovTab[Depth], (*P->bestline)[Depth])) storeline(P);
        // Step 13. Not above alpha: on to the next move.
        if (S->maxval <= P->alpha) return SkipSearch;
        // Step 14. A new best line.
        storeline(P);
        // Step 15. Cut-off.
        if (S->maxval >= P->beta) return 1;
        // Step 16. On the principal variation a later move must beat the best by more than 8.
        if (P->ply >= 2 && P->inf->principvar && !S->zerowindow)
            S->maxval = MAXTYPE(std::min(S->maxval + 8, P->beta - 1));
        // Step 17. The best value becomes the lower bound.
        P->alpha = S->maxval;
        // Step 18. A move that beat the null window is searched again with the full one.
        if (S->zerowindow && !SkipSearch) {
            S->zerowindow = 0;
            continue;
        }
        // Step 19. On to the next move unless stopped.
        return SkipSearch;
    }
}

// One node: best value, fail-soft.
MAXTYPE search(MAXTYPE alpha, MAXTYPE beta, int16_t ply, INFTYPE* inf, LINETYPE* bestline) {
    SEARCHTYPE S;
    S.incheck = -1;
    // Step 1. At the horizon, unless the move that led here gave check: captures only.
    S.capturesearch = ply <= 0 && checktab[Depth - 1] == 0;
    // Step 2. Stand pat in the capture search; otherwise start from being mated.
    if (S.capturesearch) {
        S.maxval = MAXTYPE(-inf->evaluation);
        if (alpha < S.maxval) {
            alpha = S.maxval;
            if (S.maxval >= beta) return S.maxval;
        }
    } else {
        S.maxval = MatedValue();
    }
    // Step 3. Try the moves.
    PARAMTYPE P = {alpha, beta, ply, inf, bestline, &S};
    searchmovgen(&P);
    // Step 4. Stopped.
    if (SkipSearch) return S.maxval;
    // Step 5. No move raised the value and the king is not attacked: stalemate.
    if (S.maxval == MatedValue() && !InCheck(&S)) return 0;
    // Step 6. The best move may become a killer.
    recordkiller(*bestline);
    return S.maxval;
}

} // namespace

void clearkillmove() {
    for (auto& row : killingmove) row[0] = row[1] = ZeroMove;
    checktab[-1] = 0;
    passedpawn[-2] = -1;
    passedpawn[-1] = -1;
    static constexpr int rank7[2] = {RANK7, RANK2}; // by colour: its seventh rank
    for (int col = white; col <= black; col++) {
        for (int sq = rank7[col]; sq < rank7[col] + 8; sq++) {
            if (Board[sq].piece != pawn || Board[sq].color != col) continue;
            passedpawn[col == Player ? -2 : -1] = int16_t(sq);
        }
    }
}

MAXTYPE callsearch(MAXTYPE alpha, MAXTYPE beta) {
    startinf.principvar = MainLine[0].movpiece != empty;
    LegalMoves = 0;
    MAXTYPE maxval = search(alpha, beta, MaxDepth, &startinf, &MainLine);
    if (LegalMoves == 0) MainEvalu = maxval;
    return maxval;
}

void FindMove(int maxlevel) {
    // Step 1. Clocks, counters and the evaluation tables.
    InitTime(&ChessClock);
    StartTime(&ChessClock);
    InitNode(&Nodes);
    SkipSearch = 0;
    clearkillmove();
    CalcPVTable();
    StopTime(&ChessClock);
    double calcpvtime = ChessClock.totaltime;
    // Step 2. The root.
    startinf.value = startinf.evaluation = MAXTYPE(-RootValue);
    MaxDepth = 0;
    MainLine[0] = ZeroMove;
    MainEvalu = RootValue;
    alphawindow = 32767;
    ComputerThinking = 1;
    // Step 3. Iterations.
    for (;;) {
        if (MaxDepth <= 1) repeatevalu = MainEvalu;
        alphawindow = MAXTYPE(std::min<int>(alphawindow, MainEvalu - 128));
        if (Level == matesearch) {
            alphawindow = MATEBOUND;
            if (MaxDepth > 0) MaxDepth++;
        }
        MaxDepth++;
        MAXTYPE maxval = callsearch(alphawindow, FULLWINDOW);
        // Fail low: search again below the window.
        if (maxval <= alphawindow && !SkipSearch && Level != matesearch && LegalMoves > 0) {
            MainEvalu = alphawindow;
            callsearch(-FULLWINDOW, MAXTYPE(alphawindow - 16));
            // Not a count: even a single legal move whose value fell below the window is
            // searched one iteration deeper before it is played.
            LegalMoves = 2;
        }
        if (SkipSearch) break;
        if (Analysis && !SingleStep) {
            StopTime(&ChessClock);
            if (ChessClock.totaltime >= WantedTime) break;
        }
        if (MaxDepth >= maxlevel || LegalMoves <= 1) break;
        if (MainEvalu >= KNOWNMATE || MainEvalu <= -KNOWNMATE) break;
    }
    // Step 4. Done: the nodes and the time of the search proper.
    ComputerThinking = 0;
    StopTime(&ChessClock);
    if (Analysis && SearchHooks.nodes) SearchHooks.nodes(Nodes, ChessClock.totaltime - calcpvtime);
}
