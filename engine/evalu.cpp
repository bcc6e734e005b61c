#include "engine/evalu.h"

#include <algorithm>
#include <cstdlib>

#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/search.h"

int16_t PVTable[2][7][BOARDSIZE];
int16_t totalmaterial, material, materiallevel, mating;
MAXTYPE RootValue;
int8_t attackvalue[2][BOARDSIZE];
PAWNBITTYPE pawnbitt[25];

// By rank or file 0-7; a rank is counted from the side in question.
static constexpr uint8_t distan[8] = {3, 2, 1, 0, 0, 1, 2, 3};
static constexpr uint8_t pawnrank[8] = {0, 0, 0, 2, 4, 8, 30, 0};
static constexpr uint8_t passpawnrank[8] = {0, 0, 10, 20, 40, 60, 70, 0};
static constexpr uint8_t pawnfilefactor[8] = {0, 0, 2, 5, 6, 2, 0, 0};
static constexpr uint8_t castvalue[2] = {4, 32}; // long, short
static constexpr uint8_t filebittab[8] = {1, 2, 4, 8, 16, 32, 64, 128};
static constexpr uint8_t squarerankvalue[8] = {0, 0, 0, 0, 1, 2, 4, 4};

// Working tables of CalcPVTable: line-control sums [colour][rook or bishop][square] and
// the pawn files by colour and the colour's own rank.
static int16_t pvcontrol[2][2][BOARDSIZE];
static SETOFFILE pawntab[2][8];

static int Saturate(int v, int limit) {
    return std::clamp(v, -limit, limit);
}

// Bits of every byte; std::popcount would be a library call on the baseline x86-64.
static constexpr std::array<uint8_t, 256> BitCount = [] {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; b++) t[b] = uint8_t((b & 1) + t[b >> 1]);
    return t;
}();

static int count(uint8_t b) {
    return BitCount[b];
}

// The pawn-structure value (<= 0) of one colour's pawn files.
static int16_t StructureValue(SETOFFILE one, SETOFFILE dob) {
    SETOFFILE iso = one & SETOFFILE(~(SETOFFILE(one << 1) | (one >> 1)));
    return int16_t(-(8 * count(dob) + 20 * count(iso) + 40 * count(iso & dob)));
}

// Material sums are made in 32 bits and saturated into 16: a set-up position with many
// heavy pieces would leave the 16-bit range, and the sums feed materiallevel (which sizes
// the 8-bit attack values) and mating.
static void CountMaterial() {
    int total = 0, balance = 0;
    for (int sq = 0; sq < BOARDSIZE; sq++) {
        const BOARDTYPE& b = Board[sq];
        if (b.piece == empty || b.piece == king || !OnBoard(sq)) continue;
        total += PieceValue[b.piece];
        balance += b.color == white ? PieceValue[b.piece] : -PieceValue[b.piece];
    }
    totalmaterial = int16_t(Saturate(total, 32767));
    material = int16_t(Saturate(balance, 32767));
    materiallevel = int16_t(totalmaterial >= 8192 ? (totalmaterial - 8192) / 256 : 0);
    int weaker = (totalmaterial - std::abs(material)) / 2;
    mating = weaker <= 2 * PieceValue[bishop] &&
             std::abs(material) >= PieceValue[rook] - PieceValue[bishop];
}

static void CalcAttackValues() {
    for (int r = 0; r < 8; r++) {
        for (int f = 0; f < 8; f++) {
            int attval = std::max(0, 8 - 3 * (distan[r] + distan[f]));
            int v = ((squarerankvalue[r] * (materiallevel + 8) * 3) >> 5) + attval;
            attackvalue[white][16 * r + f] = int8_t(v);
            attackvalue[black][(16 * r + f) ^ 0x70] = int8_t(v);
        }
    }
    // The squares around the enemy king count more unless it has castled short.
    for (int c = white; c <= black; c++) {
        COLORTYPE o = COLORTYPE(1 - c);
        CASTDIRTYPE cast;
        CalcCastling(o, cast);
        if (cast == shrt || materiallevel <= 0) continue;
        int bonus = ((materiallevel + 8) * 12) >> 5;
        for (int d = 0; d < 8; d++) {
            int s = PieceTab[o][0].isquare + DirTab[d];
            if (OnBoard(s)) attackvalue[c][s] = int8_t(attackvalue[c][s] + bonus);
        }
    }
}

// A line counts fully up to and including the first piece that does not belong to the
// battery, half beyond it, and ends at a pawn.
static void CalcLineControl() {
    std::fill(&pvcontrol[0][0][0], &pvcontrol[0][0][0] + 2 * 2 * BOARDSIZE, int16_t(0));
    for (int q = 0x77; q >= 0; q--) {
        if (!OnBoard(q)) continue;
        for (int c = white; c <= black; c++) {
            for (int d = 7; d >= 0; d--) {
                PIECETYPE k = d < 4 ? rook : bishop;
                int cnt = 0;
                bool direct = true;
                for (int s = q + DirTab[d]; OnBoard(s); s += DirTab[d]) {
                    cnt += direct ? attackvalue[c][s] : attackvalue[c][s] >> 1;
                    PIECETYPE p = Board[s].piece;
                    if (p != empty && p != k && p != queen) direct = false;
                    if (p == pawn) break;
                }
                pvcontrol[c][k == rook ? 0 : 1][q] += int16_t(cnt >> 2);
            }
        }
    }
}

// Not a distance: the file term is the file difference modulo 8, so a square one file
// towards the a-file from the king counts 7, not 1. The attacking king of a mating ending
// is thereby drawn to the lone king's file and the files on its h-side, and approaches
// from that one side; the mating tables, and every search result in such endings, are
// built on this term.
static int KingDistance(int q, int kingsq) {
    return std::abs((q >> 4) - (kingsq >> 4)) + ((q - kingsq) & 7);
}

static void CalcBaseValues() {
    COLORTYPE losing = material < 0 ? white : black;
    for (int q = 0; q < BOARDSIZE; q++) {
        if (!OnBoard(q)) continue;
        for (int c = white; c <= black; c++) {
            COLORTYPE o = COLORTYPE(1 - c);
            int f = q & 7;
            int r = c == white ? q >> 4 : 7 - (q >> 4);
            int dist = distan[r] + distan[f];
            int kingdist = KingDistance(q, PieceTab[o][0].isquare);
            int16_t* pv = &PVTable[c][0][0];
            auto set = [&](PIECETYPE kind, int v) { pv[kind * BOARDSIZE + q] = int16_t(v); };
            if (mating) {
                int kv;
                if (c == losing)
                    kv = 128 - 16 * distan[r] - 12 * distan[f] - (distan[r] == 3 ? 16 : 0);
                else
                    kv = 128 - 4 * kingdist - (distan[r] >= 2 || distan[f] == 3 ? 16 : 0);
                set(king, kv);
                set(queen, 0);
                set(rook, 0);
                set(bishop, 0);
                set(knight, 0);
            } else {
                int rookv = pvcontrol[c][0][q], bishopv = pvcontrol[c][1][q];
                int knightv = 0;
                for (int i = 0; i < 8; i++)
                    if (OnBoard(q + KnightDir[i])) knightv += attackvalue[c][q + KnightDir[i]];
                set(king, materiallevel <= 0 ? -2 * dist : 0);
                set(queen, (rookv + bishopv) >> 2);
                set(rook, rookv);
                set(bishop, bishopv);
                set(knight, (knightv >> 1) - 3 * dist);
            }
            set(pawn, r >= 1 && r <= 6 ? pawnfilefactor[f] * (r + 2) + pawnrank[r] - 12 : 0);
        }
    }
}

static void CalcPawnFiles() {
    std::fill(&pawntab[0][0], &pawntab[0][0] + 16, SETOFFILE(0));
    for (int q = 0; q < BOARDSIZE; q++) {
        const BOARDTYPE& b = Board[q];
        if (!OnBoard(q) || b.piece != pawn) continue;
        int r = b.color == white ? q >> 4 : 7 - (q >> 4);
        pawntab[b.color][r] |= filebittab[q & 7];
    }
    for (int c = white; c <= black; c++) {
        PAWNBIT& pb = pawnbit[-1][c];
        pb.one = pb.dob = 0;
        for (int r = 1; r <= 6; r++) {
            pb.dob |= pb.one & pawntab[c][r];
            pb.one |= pawntab[c][r];
        }
        pb.value = StructureValue(pb.one, pb.dob);
    }
}

// Pawn chains, cover and passed pawns, rank by rank from each colour's side.
static void CalcPawnChains() {
    for (int c = white; c <= black; c++) {
        COLORTYPE o = COLORTYPE(1 - c);
        SETOFFILE pawnfiletab = 0, leftsidetab = 0, rightsidetab = 0, behindoppass = 0;
        SETOFFILE oppasstab = 0xFF;
        bool passers = materiallevel <= 0 || o != ProgramColor;
        for (int r = 1; r <= 6; r++) {
            oppasstab &= SETOFFILE(~(pawnfiletab | leftsidetab | rightsidetab));
            behindoppass |= oppasstab & pawntab[o][7 - r];
            SETOFFILE leftchaintab = leftsidetab, rightchaintab = rightsidetab;
            pawnfiletab = pawntab[c][r];
            leftsidetab = SETOFFILE(pawnfiletab << 1);
            rightsidetab = SETOFFILE(pawnfiletab >> 1);
            SETOFFILE sidetab = leftsidetab | rightsidetab;
            SETOFFILE chaintab = leftchaintab | rightchaintab;
            SETOFFILE leftcovertab = SETOFFILE(pawntab[c][r + 1] << 1);
            SETOFFILE rightcovertab = SETOFFILE(pawntab[c][r + 1] >> 1);
            for (int f = 0; f < 8; f++) {
                SETOFFILE bit = SETOFFILE(1 << f);
                int q = 16 * r + f;
                if (c == black) q ^= 0x70;
                int strval = (bit & sidetab) ? 6 : (bit & chaintab) ? 3 : 0;
                if (bit & leftcovertab) strval += 3;
                if (bit & rightcovertab) strval += 3;
                if (bit & pawnfiletab) strval += 2;
                PVTable[c][pawn][q] += int16_t(strval);
                if (!passers) continue;
                if (bit & oppasstab) PVTable[o][pawn][q] += passpawnrank[7 - r];
                if (bit & behindoppass) {
                    PVTable[black][rook][q] += 16;
                    PVTable[white][rook][q] += 16;
                    if (r == 6) {
                        PVTable[black][rook][q ^ 0x10] += 16;
                        PVTable[white][rook][q ^ 0x10] += 16;
                    }
                }
            }
        }
    }
}

// A pawn in front of a bishop on d2/e2 (d7/e7) keeps it in.
static void CalcBlockedCentre() {
    for (int f = 3; f <= 4; f++) {
        if (Board[0x10 + f].piece == pawn && Board[0x10 + f].color == white)
            PVTable[white][bishop][0x20 + f] -= 20;
        if (Board[0x60 + f].piece == pawn && Board[0x60 + f].color == black)
            PVTable[black][bishop][0x50 + f] -= 20;
    }
}

// A bound on every static value the search can reach from this root: the stronger
// side's material with each pawn counted as the best piece it can become, every piece of
// both sides on its best PVTable square, the other side's pawn-structure penalty, and room
// for the trade and noise terms. (The first reply's draw tendency only pulls values
// towards the side that is behind.)
static int StaticValueBound() {
    int promoted = std::max({PieceValue[pawn], PieceValue[queen], PieceValue[rook],
                             PieceValue[bishop], PieceValue[knight]});
    int side[2] = {0, 0}, pv = 0;
    for (int q = 0; q < BOARDSIZE; q++) {
        const BOARDTYPE& b = Board[q];
        if (!OnBoard(q)) continue;
        if (b.piece != empty && b.piece != king)
            side[b.color] += b.piece == pawn ? promoted : PieceValue[b.piece];
        for (int c = white; c <= black; c++)
            for (int p = king; p <= pawn; p++) pv = std::max(pv, std::abs(PVTable[c][p][q]));
    }
    constexpr int PAWNPENALTY = 8 * (8 + 20 + 40); // every file doubled and isolated
    constexpr int EXTRAS = 32 * 30 + 64;           // the trade term of every capture, noise
    return std::max(side[white], side[black]) + 2 * PIECETABSIZE * pv + PAWNPENALTY + EXTRAS;
}

// The root value is the plain sum. Every later value of the search is this sum plus the
// changes along a line, that is the static value of the position reached, so while their
// bound stays below KNOWNMATE (from where values read as mates, close to the 16-bit
// limit) no sum of the search leaves 16 bits or reaches the mate values. Only beyond it
// (piece values raised far above the usual, or ten queens and more) is the root value
// saturated to +-16384, 64 pawns, so that the search starts well away from them.
static void CalcRootValue() {
    int value = pawnstrval(-1, Player) - pawnstrval(-1, Opponent);
    for (int q = 0; q < BOARDSIZE; q++) {
        const BOARDTYPE& b = Board[q];
        if (b.piece == empty || !OnBoard(q)) continue;
        if (b.color == Player)
            value += PieceValue[b.piece] + PVTable[Player][b.piece][q];
        else
            value -= PieceValue[b.piece] + PVTable[Opponent][b.piece][q];
    }
    RootValue = MAXTYPE(StaticValueBound() < KNOWNMATE ? value : Saturate(value, 16384));
}

void CalcPVTable() {
    CountMaterial();
    CalcAttackValues();
    CalcLineControl();
    CalcBaseValues();
    CalcPawnFiles();
    CalcPawnChains();
    CalcBlockedCentre();
    CalcRootValue();
}

int16_t pawnstrval(DEPTHTYPE depth, COLORTYPE color) {
    return StructureValue(pawnbit[depth][color].one, pawnbit[depth][color].dob);
}

// After a change of pawnbit[Depth][color]: its value anew, and the change against the
// ply before.
static int16_t Restructured(COLORTYPE color) {
    PAWNBIT& pb = pawnbit[Depth][color];
    pb.value = StructureValue(pb.one, pb.dob);
    return int16_t(pb.value - pawnbit[Depth - 1][color].value);
}

int16_t movepawnstrval(COLORTYPE color, FILETYPE new1, FILETYPE old) {
    PAWNBIT& pb = pawnbit[Depth][color];
    SETOFFILE temp = filebittab[new1];
    SETOFFILE temp2 = SETOFFILE(~filebittab[old]);
    pb.dob |= pb.one & temp;
    pb.one = (pb.one & temp2) | pb.dob | temp;
    pb.dob &= temp2;
    return Restructured(color);
}

// Takes a pawn of color off file f in pawnbit[Depth].
static void RemovePawn(COLORTYPE color, int f) {
    PAWNBIT& pb = pawnbit[Depth][color];
    SETOFFILE mask = SETOFFILE(~filebittab[f]);
    pb.one = (pb.one & mask) | pb.dob;
    pb.dob &= mask;
}

MAXTYPE StatEvaluPawns(const MOVETYPE& move) {
    pawnbit[Depth] = pawnbit[Depth - 1];
    int value = 0;
    if (move.spe) {
        if (move.movpiece == king) {
            SQUARETYPE castsquare, cornersquare;
            GenCastSquare(move.new1, castsquare, cornersquare);
            value = PVTable[Player][rook][castsquare] - PVTable[Player][rook][cornersquare] +
                    castvalue[move.old < move.new1 ? 1 : 0];
        } else if (move.movpiece == pawn) {
            int epsquare = move.new1 - PawnDir[Player];
            value = PieceValue[pawn] + PVTable[Opponent][pawn][epsquare];
        } else {
            RemovePawn(Player, move.old & 7);
            value = PieceValue[move.movpiece] + PVTable[Player][move.movpiece][move.old] -
                    PieceValue[pawn] - PVTable[Player][pawn][move.old] + Restructured(Player);
        }
    }
    if (move.content != empty) value += CaptureValue(move);
    if (move.movpiece == pawn && (move.content != empty || move.spe))
        value += movepawnstrval(Player, FILETYPE(move.new1 & 7), FILETYPE(move.old & 7));
    if (move.content == pawn || (move.spe && move.movpiece == pawn)) {
        RemovePawn(Opponent, move.new1 & 7);
        value -= Restructured(Opponent);
    }
    return MAXTYPE(value + QuietStatEvalu(move));
}
