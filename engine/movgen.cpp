#include "engine/movgen.h"

#include <algorithm>
#include <bit>
#include <cstddef>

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

static constexpr std::array<std::array<SQUARESET, 8>, BOARDSIZE> MakeReachTab() {
    std::array<std::array<SQUARESET, 8>, BOARDSIZE> tab{};
    const ATTACKTABTYPE* at = InitialAttack.data() + 120;
    for (int from = 0; from < BOARDSIZE; from++)
        for (int p = king; p < pawn; p++)
            for (int to = 0; to < BOARDSIZE; to++)
                if (OnBoard(from) && OnBoard(to) && (at[to - from].pieceset & BitTab[p]) != 0)
                    tab[from][p] |= SquareBit(to);
    return tab;
}

constexpr std::array<std::array<SQUARESET, 8>, BOARDSIZE> ReachTab = MakeReachTab();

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
    // A pawn in the officer range: PawnAttacks has seen it.
    const PIECETAB* list = PieceTab[acolor];
    for (int i = OfficerNo[acolor]; i >= 0; i--)
        if (OfficerAttacks(list[i], square)) return 1;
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

int16_t LostCastling[2];

void CalcCastling(COLORTYPE incolor, CASTDIRTYPE& cast) {
    int r = incolor == black ? 0x70 : 0;
    int c = zero;
    if (Check(r + 4, king, incolor)) {
        if (Check(r, rook, incolor)) c += lng;
        if (Check(r + 7, rook, incolor)) c += shrt;
    }
    cast = CASTDIRTYPE(c & ~LostCastling[incolor]);
}

// A move from or onto a king's or rook's home square ends that square's castlings for
// good; within the record Check finds the same through the move that lands there.
static void ForgetMove(const MOVETYPE& m) {
    for (int c = white; c <= black; c++) {
        int r = c == black ? 0x70 : 0;
        for (int sq : {int(m.old), int(m.new1)}) {
            if (sq == r + 4) LostCastling[c] |= lng + shrt;
            if (sq == r) LostCastling[c] |= lng;
            if (sq == r + 7) LostCastling[c] |= shrt;
        }
    }
}

void ShiftHistory(int top) {
    bool played = true;
    for (int d = MOVTABFIRST + 1; d <= top && played; d++) played = MovTab[d].movpiece != empty;
    if (played) ForgetMove(MovTab[MOVTABFIRST + 1]);
    for (int d = MOVTABFIRST; d < top; d++) MovTab[d] = MovTab[d + 1];
    MovTab[MOVTABFIRST] = ZeroMove;
}

int16_t CastlingGone(COLORTYPE incolor) {
    CASTDIRTYPE cast;
    Depth++; // Check reads the history from MovTab[Depth - 1]
    CalcCastling(incolor, cast);
    Depth--;
    return int16_t((lng + shrt) & ~cast);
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

void Generate() {
    if (BufCount < MAXMOVES) Buffer[++BufCount] = Next;
}

void PawnPromotionGen() {
    Next.spe = 1;
    for (int p = queen; p <= knight; p++) {
        Next.movpiece = PIECETYPE(p);
        Generate();
    }
    Next.spe = 0;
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
        out[n++] = MakeCapturer(list[i].isquare, p);
    }
    return n;
}

void CapMovGen() {
    int t = Next.new1;
    PawnCaptures(t);
    CAPTURER by[PIECETABSIZE];
    int n = Capturers(by);
    for (int k = 0; k < n; k++) {
        if (!CapturerAttacks(by[k], t)) continue;
        Next.old = SQUARETYPE(by[k].square);
        Next.movpiece = by[k].piece;
        Generate();
    }
}

// A list being filled: next is where the next move goes, end is one past its last slot,
// so it never grows past MAXMOVES moves.
struct MOVELIST {
    MOVETYPE* next;
    MOVETYPE* end;
};

static inline void Append(MOVELIST& list, const MOVETYPE& m) {
    if (list.next != list.end) *list.next++ = m;
}

// Appends the moves first to last (not included), as many as fit.
static void AppendAll(MOVELIST& list, const MOVETYPE* first, const MOVETYPE* last) {
    std::ptrdiff_t n = std::min(last - first, list.end - list.next);
    list.next = std::copy(first, first + n, list.next);
}

// A list that fills moves[1..MAXMOVES].
static inline MOVELIST ListAt(MOVETYPE* moves) {
    return {moves + 1, moves + MAXMOVES + 1};
}

// m four times, promoted to queen, rook, bishop and knight.
static void AppendPromotions(MOVELIST& list, MOVETYPE m) {
    m.spe = 1;
    for (int p = queen; p <= knight; p++) {
        m.movpiece = PIECETYPE(p);
        Append(list, m);
    }
}

// Player's capturing officers, least valuable first (as Capturers lists them), and for
// every enemy piece by list index the set of Player's pieces that attack it: bit k for
// by[k], FROMLEFT and FROMRIGHT for a pawn on the file left or right of the victim's.
// Marked from the attackers' side while their quiet moves are found: a step piece looks
// at its squares, a slider at the first piece that ends each of its lines, so every pair
// gets the answer CapturerAttacks would give.
struct CAPTURES {
    CAPTURER by[PIECETABSIZE];
    int n;
    uint32_t of[PIECETABSIZE];
};
inline constexpr uint32_t FROMLEFT = 1u << 16, FROMRIGHT = 1u << 17;

static inline void MarkVictim(CAPTURES& cap, int s, uint32_t bit) {
    if (OnBoard(s) && Board[s].piece != empty && Board[s].color == Opponent)
        cap.of[Board[s].index] |= bit;
}

// A target of a piece of Player's that holds an enemy piece: bit marks it as attacked.
static inline void MarkIfEnemy(CAPTURES& cap, int s, uint32_t bit) {
    if (Board[s].color == Opponent) cap.of[Board[s].index] |= bit;
}

static void PawnMoves(MOVELIST& list, int o, CAPTURES& cap) {
    MOVETYPE m = {SQUARETYPE(o), SQUARETYPE(o), 0, pawn, empty};
    int s = o + PawnDir[Player];
    MarkVictim(cap, s + 1, FROMLEFT);
    MarkVictim(cap, s - 1, FROMRIGHT);
    WalkPawn(o, Player, [&](int to) {
        m.new1 = SQUARETYPE(to);
        if (LastRank(to))
            AppendPromotions(list, m);
        else
            Append(list, m);
        return false;
    });
}

// The non-capturing moves of the piece on o (no castling); bit marks what it attacks.
static void QuietMoves(MOVELIST& list, int o, CAPTURES& cap, uint32_t bit) {
    PIECETYPE piece = Board[o].piece;
    if (piece == pawn) return PawnMoves(list, o, cap);
    MOVETYPE m = {SQUARETYPE(o), SQUARETYPE(o), 0, piece, empty};
    WalkOfficer(
        piece, o,
        [&](int to) {
            m.new1 = SQUARETYPE(to);
            Append(list, m);
            return false;
        },
        [&](int to) { MarkIfEnemy(cap, to, bit); });
}

void NonCapMovGen() {
    Next.spe = 0;
    Next.movpiece = Board[Next.old].piece;
    Next.content = empty;
    CAPTURES unused = {};
    MOVELIST list = {Buffer + BufCount + 1, Buffer + MAXMOVES + 1};
    QuietMoves(list, Next.old, unused, 0);
    BufCount = int16_t(list.next - Buffer - 1);
}

// Player's quiet moves, pawns first (the last-listed first) and the king last, with the
// capturers of every enemy piece.
static void QuietMovesAndCaptures(MOVELIST& quiet, CAPTURES& cap) {
    cap.n = 0;
    for (uint32_t& set : cap.of) set = 0;
    const PIECETAB* list = PieceTab[Player];
    int i = PawnNo[Player], officers = OfficerNo[Player];
    // Past OfficerNo the list holds pawns; an officer there would capture nothing.
    for (; i > officers; i--) {
        if (list[i].ipiece == pawn)
            PawnMoves(quiet, list[i].isquare, cap);
        else if (list[i].ipiece != empty)
            QuietMoves(quiet, list[i].isquare, cap, 0);
    }
    for (; i >= 0; i--) {
        PIECETYPE p = list[i].ipiece;
        if (p == empty) continue;
        uint32_t bit = 0;
        if (p != pawn) {
            bit = 1u << cap.n;
            cap.by[cap.n++] = MakeCapturer(list[i].isquare, p);
        }
        QuietMoves(quiet, list[i].isquare, cap, bit);
    }
}

// The captures of the piece on t: pawns from the left and the right, then the officers,
// least valuable first.
static void CapturesOf(MOVELIST& list, int t, const CAPTURES& cap, uint32_t set) {
    MOVETYPE m = {SQUARETYPE(t), 0, 0, pawn, Board[t].piece};
    int behind = t - PawnDir[Player];
    for (int side = 0; side < 2; side++) {
        if ((set & (side == 0 ? FROMLEFT : FROMRIGHT)) == 0) continue;
        m.old = SQUARETYPE(side == 0 ? behind - 1 : behind + 1);
        if (LastRank(t))
            AppendPromotions(list, m);
        else
            Append(list, m);
    }
    for (uint32_t officers = set & 0xFFFF; officers != 0; officers &= officers - 1) {
        const CAPTURER& c = cap.by[std::countr_zero(officers)];
        m.old = SQUARETYPE(c.square);
        m.movpiece = c.piece;
        Append(list, m);
    }
}

// Long castling, then short, when fully legal.
static void Castlings(MOVELIST& list) {
    for (int dir = 0; dir < 2; dir++) {
        MOVETYPE m = {CastMove[Player][dir].castnew, CastMove[Player][dir].castold, 1, king, empty};
        if (KillMovGen(m)) Append(list, m);
    }
}

// The captures of a pawn that has just made its double step, from the left and the right.
static void EnPassant(MOVELIST& list) {
    const MOVETYPE& p = MovTab[Depth - 1];
    if (!DoubleStep(p)) return;
    MOVETYPE m = {SQUARETYPE((p.new1 + p.old) / 2), 0, 1, pawn, empty};
    for (int s = p.new1 - 1; s <= p.new1 + 1; s += 2) {
        if (!OnBoard(s)) continue;
        m.old = SQUARETYPE(s);
        if (KillMovGen(m)) Append(list, m);
    }
}

static MOVETYPE quietmoves[MAXMOVES + 1];

// The whole list: the quiet moves are found first, with the capturers, and put after the
// captures and castlings.
static int GenerateAll(MOVETYPE* moves) {
    MOVELIST list = ListAt(moves), quiet = ListAt(quietmoves);
    CAPTURES cap;
    QuietMovesAndCaptures(quiet, cap);
    // Captures, most valuable victim first; the enemy king is never a target.
    for (int i = 1, last = PawnNo[Opponent]; i <= last; i++)
        if (cap.of[i] != 0) CapturesOf(list, PieceTab[Opponent][i].isquare, cap, cap.of[i]);
    Castlings(list);
    AppendAll(list, quietmoves + 1, quiet.next);
    EnPassant(list);
    return int(list.next - moves - 1);
}

void InitMovGen() {
    BufPnt = 0;
    BufCount = int16_t(GenerateAll(Buffer));
}

int16_t ListMoves(MOVETYPE* list) {
    return int16_t(GenerateAll(list));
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
