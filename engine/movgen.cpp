#include "engine/movgen.h"

#include <bit>

#include "engine/board.h"

// ---------------------------------------------------------------------------------------
// Attack table.
// ---------------------------------------------------------------------------------------
static constexpr void FillAttackTab(ATTACKTABTYPE* tab) {
    for (int i = -0x77; i <= 0x77; i++) tab[i] = {0, 0};
    for (int d = 7; d >= 0; d--) {
        SETOFPIECE slider = BitTab[queen] + (d < 4 ? BitTab[rook] : BitTab[bishop]);
        for (int k = 1; k <= 7; k++) tab[DirTab[d] * k] = {slider, DirTab[d]};
        tab[DirTab[d]].pieceset += BitTab[king];
        tab[KnightDir[d]] = {BitTab[knight], KnightDir[d]};
    }
}

static constexpr std::array<ATTACKTABTYPE, 240> MakeAttackTab() {
    std::array<ATTACKTABTYPE, 240> tab{};
    FillAttackTab(tab.data() + 120);
    return tab;
}

static constexpr std::array<ATTACKTABTYPE, 240> InitialAttack = MakeAttackTab();

ATTACKTABTYPE attack[240] = {};

// The table is also filled before main, so no user of Attacks depends on start-up order.
static const bool attackfilled = [] {
    for (int i = 0; i < 240; i++) attack[i] = InitialAttack[i];
    return true;
}();

void CalcAttackTab() {
    FillAttackTab(AttackTab);
}

// ---------------------------------------------------------------------------------------
// Attacks.
// ---------------------------------------------------------------------------------------
int16_t PawnAttacks(COLORTYPE acolor, SQUARETYPE square) {
    int b = square - PawnDir[acolor];
    int s = b - 1;
    if (OnBoard(s) && Board[s].piece == pawn && Board[s].color == acolor) return 1;
    s = b + 1;
    return OnBoard(s) && Board[s].piece == pawn && Board[s].color == acolor;
}

int16_t Attacks(COLORTYPE acolor, SQUARETYPE square) {
    if (PawnAttacks(acolor, square)) return 1;
    const PIECETAB* list = PieceTab[acolor];
    for (int i = OfficerNo[acolor]; i >= 0; i--) {
        PIECETYPE p = list[i].ipiece;
        if (p != empty && PieceAttacks(p, acolor, list[i].isquare, square)) return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// History rules.
// ---------------------------------------------------------------------------------------
// No capture, no pawn move, no special move, and not the end marker.
static inline bool Reversible(const MOVETYPE& m) {
    return m.movpiece != empty && m.movpiece != pawn && m.content == empty && m.spe == 0;
}

int16_t Check(SQUARETYPE square, PIECETYPE inpiece, COLORTYPE incolor) {
    if (Board[square].piece != inpiece || Board[square].color != incolor) return 0;
    for (int dep = Depth - 1; MovTab[dep].movpiece != empty; dep--)
        if (MovTab[dep].new1 == square) return 0;
    return 1;
}

void CalcCastling(COLORTYPE incolor, CASTDIRTYPE& cast) {
    int r = incolor == black ? 0x70 : 0;
    int c = zero;
    if (Check(r + 4, king, incolor)) {
        if (Check(r, rook, incolor)) c += lng;
        if (Check(r + 7, rook, incolor)) c += shrt;
    }
    cast = CASTDIRTYPE(c);
}

FIFTYTYPE FiftyMoveCnt() {
    int count = 0;
    while (Reversible(MovTab[Depth - count])) count++;
    return FIFTYTYPE(count);
}

// Positions are compared by tracing where pieces went: reversible moves add or remove no
// piece, so two positions joined by them are equal when every piece is back where it was.
// "The position at d" is the one before MovTab[d] was played.
REPEATTYPE Repetition(int16_t immediate) {
    int repeatcount = 1;
    int samedepth = Depth + 1;
    int lastdep = samedepth;
    int compdep = samedepth - 4;
    while (Reversible(MovTab[lastdep - 1]) && (immediate == 0 || lastdep > compdep)) lastdep--;
    if (compdep < lastdep) return REPEATTYPE(repeatcount);
    int checkdep = samedepth;
    for (;;) {
        checkdep--;
        int checksq = MovTab[checkdep].new1;
        bool movedon = false;
        for (int tracedep = checkdep + 2; tracedep < samedepth; tracedep += 2)
            if (MovTab[tracedep].old == checksq) {
                movedon = true;
                break;
            }
        if (!movedon) {
            // Follow the piece that landed on checksq back to where it stood.
            int tracedep = checkdep;
            int tracesq = MovTab[checkdep].old;
            do {
                if (tracedep - 2 < lastdep) return REPEATTYPE(repeatcount);
                tracedep -= 2;
                if (MovTab[tracedep].new1 == tracesq) tracesq = MovTab[tracedep].old;
            } while (!(tracesq == checksq && tracedep <= compdep + 1));
            if (tracedep < compdep) {
                // An earlier candidate: test every move again against it.
                compdep = tracedep;
                if ((samedepth - compdep) & 1) {
                    if (compdep == lastdep) return REPEATTYPE(repeatcount);
                    compdep--;
                }
                checkdep = samedepth;
            }
        }
        if (checkdep > compdep) continue;
        // The position at compdep equals the one at samedepth.
        repeatcount++;
        if (compdep - 2 < lastdep) return REPEATTYPE(repeatcount);
        samedepth = compdep;
        checkdep = compdep;
        compdep -= 2;
    }
}

// ---------------------------------------------------------------------------------------
// Game-level generator.
// ---------------------------------------------------------------------------------------
MOVETYPE Buffer[MAXMOVES + 1];
int16_t BufCount, BufPnt;
MOVETYPE Next;

// Where Generate appends: Buffer for InitMovGen, a caller's list for ListMoves.
static MOVETYPE* genlist = Buffer;
static int genlast;

void Generate() {
    if (genlast < MAXMOVES) genlist[++genlast] = Next;
}

void PawnPromotionGen() {
    Next.spe = 1;
    for (int p = queen; p <= knight; p++) {
        Next.movpiece = PIECETYPE(p);
        Generate();
    }
    Next.spe = 0;
}

static inline bool LastRank(int s) {
    return s < 8 || s >= 0x70;
}

// Pawn captures of the piece on Next.new1, from the left and then from the right.
static void PawnCaptures(int t) {
    Next.spe = 0;
    Next.content = Board[t].piece;
    Next.movpiece = pawn;
    int b = t - PawnDir[Player];
    for (int s = b - 1; s <= b + 1; s += 2) {
        if (OnBoard(s) && Board[s].piece == pawn && Board[s].color == Player) {
            Next.old = SQUARETYPE(s);
            if (LastRank(t))
                PawnPromotionGen();
            else
                Generate();
        }
    }
}

int Capturers(CAPTURER* out) {
    int n = 0;
    const PIECETAB* list = PieceTab[Player];
    for (int i = OfficerNo[Player]; i >= 0; i--) {
        PIECETYPE p = list[i].ipiece;
        if (p == empty || p == pawn) continue;
        out[n++] = {list[i].isquare, p, BitTab[p]};
    }
    return n;
}

// Officer captures of the piece on t.
static void OfficerCaptures(int t, const CAPTURER* by, int n) {
    for (int k = 0; k < n; k++) {
        if (!CapturerAttacks(by[k], t)) continue;
        Next.old = by[k].square;
        Next.movpiece = by[k].piece;
        Generate();
    }
}

// The first square from s along dir that is occupied or off the board.
static inline int NextOccupied(int s, int dir) {
    do s += dir;
    while (OnBoard(s) && Board[s].piece == empty);
    return s;
}

// Bits of a victim's capturer set: by[k] is bit k; a pawn capture from the left (file
// below the victim's) and from the right come above the at most 16 officers.
inline constexpr uint32_t FROMLEFT = 1u << 16, FROMRIGHT = 1u << 17;

// Adds bit to the capturer set of the enemy piece on s, if there is one.
static inline void MarkVictim(int s, uint32_t bit, uint32_t* byvictim) {
    if (OnBoard(s) && Board[s].piece != empty && Board[s].color == Opponent)
        byvictim[Board[s].index] |= bit;
}

static void MarkOfficerVictims(const CAPTURER& c, uint32_t bit, uint32_t* byvictim) {
    int o = c.square;
    if (c.piece == king || c.piece == knight) {
        const int16_t* steps = c.piece == king ? DirTab : KnightDir;
        for (int d = 0; d < 8; d++) MarkVictim(o + steps[d], bit, byvictim);
        return;
    }
    int first = c.piece == bishop ? 4 : 0, last = c.piece == rook ? 3 : 7;
    for (int d = first; d <= last; d++) MarkVictim(NextOccupied(o, DirTab[d]), bit, byvictim);
}

// For every enemy piece by list index, the set of Player's pieces that attack it. Found
// from the attackers' side, a step piece looking at its squares and a slider at the
// first piece along each of its lines: the same answers as testing every pair, at the
// cost of one walk per line.
static void MarkVictims(const CAPTURER* by, int n, uint32_t* byvictim) {
    for (int i = 0; i < PIECETABSIZE; i++) byvictim[i] = 0;
    for (int k = 0; k < n; k++) MarkOfficerVictims(by[k], 1u << k, byvictim);
    const PIECETAB* list = PieceTab[Player];
    for (int i = 0; i <= PawnNo[Player]; i++) {
        if (list[i].ipiece != pawn) continue;
        int ahead = list[i].isquare + PawnDir[Player];
        MarkVictim(ahead + 1, FROMLEFT, byvictim);
        MarkVictim(ahead - 1, FROMRIGHT, byvictim);
    }
}

static void PawnCapture(int from, int t) {
    Next.old = SQUARETYPE(from);
    if (LastRank(t))
        PawnPromotionGen();
    else
        Generate();
}

// The captures of the piece on t by the set marked for it: pawns from the left and the
// right, then the officers, least valuable first (the order of by).
static void MarkedCaptures(int t, const CAPTURER* by, uint32_t set) {
    Next.new1 = SQUARETYPE(t);
    Next.spe = 0;
    Next.content = Board[t].piece;
    Next.movpiece = pawn;
    int behind = t - PawnDir[Player];
    if (set & FROMLEFT) PawnCapture(behind - 1, t);
    if (set & FROMRIGHT) PawnCapture(behind + 1, t);
    for (uint32_t officers = set & 0xFFFF; officers != 0; officers &= officers - 1) {
        const CAPTURER& c = by[std::countr_zero(officers)];
        Next.old = c.square;
        Next.movpiece = c.piece;
        Generate();
    }
}

void CapMovGen() {
    int t = Next.new1;
    PawnCaptures(t);
    CAPTURER by[PIECETABSIZE];
    OfficerCaptures(t, by, Capturers(by));
}

// Quiet steps of a king or knight, directions 7 down to 0.
static void StepMoves(int o, const int16_t* dirs) {
    for (int d = 7; d >= 0; d--) {
        int s = o + dirs[d];
        if (OnBoard(s) && Board[s].piece == empty) {
            Next.new1 = SQUARETYPE(s);
            Generate();
        }
    }
}

// Quiet slides along directions first down to last.
static void SlideMoves(int o, int first, int last) {
    for (int d = first; d >= last; d--) {
        for (int s = o + DirTab[d]; OnBoard(s) && Board[s].piece == empty; s += DirTab[d]) {
            Next.new1 = SQUARETYPE(s);
            Generate();
        }
    }
}

void NonCapMovGen() {
    int o = Next.old;
    Next.spe = 0;
    Next.movpiece = Board[o].piece;
    Next.content = empty;
    switch (Next.movpiece) {
        case king: StepMoves(o, DirTab); break;
        case knight: StepMoves(o, KnightDir); break;
        case queen: SlideMoves(o, 7, 0); break;
        case rook: SlideMoves(o, 3, 0); break;
        case bishop: SlideMoves(o, 7, 4); break;
        case pawn: {
            // A set-up pawn on its own last rank has no step on the board.
            int s = o + PawnDir[Player];
            if (!OnBoard(s) || Board[s].piece != empty) break;
            Next.new1 = SQUARETYPE(s);
            if (LastRank(s)) {
                PawnPromotionGen();
                break;
            }
            Generate();
            if (o < 0x18 || o >= 0x60) {
                s = o + 2 * PawnDir[Player];
                if (OnBoard(s) && Board[s].piece == empty) {
                    Next.new1 = SQUARETYPE(s);
                    Generate();
                }
            }
            break;
        }
        default: break;
    }
}

static inline bool DoubleStep(const MOVETYPE& p) {
    return p.movpiece == pawn && (p.new1 - p.old >= 0x20 || p.old - p.new1 >= 0x20);
}

static void GenerateAll() {
    genlast = 0;
    // Captures, most valuable victim first; the enemy king is never a target.
    CAPTURER by[PIECETABSIZE];
    uint32_t byvictim[PIECETABSIZE];
    MarkVictims(by, Capturers(by), byvictim);
    for (int i = 1; i <= PawnNo[Opponent]; i++) {
        if (byvictim[i] != 0) MarkedCaptures(PieceTab[Opponent][i].isquare, by, byvictim[i]);
    }
    Next.spe = 1;
    Next.movpiece = king;
    Next.content = empty;
    for (int dir = 0; dir < 2; dir++) {
        Next.new1 = CastMove[Player][dir].castnew;
        Next.old = CastMove[Player][dir].castold;
        if (KillMovGen(Next)) Generate();
    }
    // Quiet moves: pawns first (the last-listed first), the king last.
    for (int i = PawnNo[Player]; i >= 0; i--) {
        if (PieceTab[Player][i].ipiece == empty) continue;
        Next.old = PieceTab[Player][i].isquare;
        NonCapMovGen();
    }
    const MOVETYPE& p = MovTab[Depth - 1];
    if (DoubleStep(p)) {
        Next.spe = 1;
        Next.movpiece = pawn;
        Next.content = empty;
        Next.new1 = SQUARETYPE((p.new1 + p.old) / 2);
        for (int s = p.new1 - 1; s <= p.new1 + 1; s += 2) {
            if (!OnBoard(s)) continue;
            Next.old = SQUARETYPE(s);
            if (KillMovGen(Next)) Generate();
        }
    }
}

void InitMovGen() {
    BufPnt = 0;
    genlist = Buffer;
    GenerateAll();
    BufCount = int16_t(genlast);
}

int16_t ListMoves(MOVETYPE* list) {
    genlist = list;
    GenerateAll();
    genlist = Buffer;
    return int16_t(genlast);
}

void MovGen() {
    if (BufPnt < BufCount)
        Next = Buffer[++BufPnt];
    else
        Next = ZeroMove;
}

// The tests in order of cost; none changes anything, so the order does not change the answer.
static int16_t CastlingPossible(const MOVETYPE& move) {
    int dir = move.old < move.new1 ? shrt : lng;
    int c = (move.new1 + move.old) / 2;
    if (Board[move.new1].piece != empty || Board[c].piece != empty) return 0;
    if (dir == lng && Board[move.new1 - 1].piece != empty) return 0;
    CASTDIRTYPE cast;
    CalcCastling(Player, cast);
    if ((cast & dir) == 0) return 0;
    if (Attacks(Opponent, move.old) || Attacks(Opponent, move.new1) || Attacks(Opponent, c))
        return 0;
    return 1;
}

int16_t KillMovGen(const MOVETYPE& move) {
    if (move.spe && move.movpiece == king) return CastlingPossible(move);
    if (move.spe && move.movpiece == pawn) {
        const MOVETYPE& p = MovTab[Depth - 1];
        return DoubleStep(p) && Board[move.old].piece == pawn && Board[move.old].color == Player &&
               (p.new1 + p.old) / 2 == move.new1;
    }
    // A promotion is tested as the pawn move it is.
    PIECETYPE mover = move.spe ? pawn : move.movpiece;
    const BOARDTYPE& from = Board[move.old];
    if (from.piece != mover || from.color != Player) return 0;
    const BOARDTYPE& to = Board[move.new1];
    if (to.piece != move.content) return 0;
    if (move.content != empty && to.color != Opponent) return 0;
    if (mover == pawn) {
        int d = move.new1 - move.old;
        if (d < 0x20 && d > -0x20) return 1;
        return Board[(move.new1 + move.old) / 2].piece == empty;
    }
    return PieceAttacks(mover, Player, move.old, move.new1);
}
