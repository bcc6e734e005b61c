// Attacks, check and the history rules (castling rights, fifty moves, repetition), and
// the game-level move generator with its possibility test KillMovGen.
#pragma once

#include "engine/qdldefs.h"

// ---------------------------------------------------------------------------------------
// Attack table and rules.
// ---------------------------------------------------------------------------------------
// One entry of the attack table, read with the difference target - attacker.
struct ATTACKTABTYPE {
    SETOFPIECE pieceset; // kinds (BitTab bits) that reach a square at this difference
    int16_t direction;   // the step from attacker to target; 0 where pieceset is empty
};
// A castling move by the king's squares.
struct CASTMOVETYPE {
    SQUARETYPE castnew; // the king's destination
    SQUARETYPE castold; // the king's origin
};

// One bit per kind, by PIECETYPE; the pawn bit never occurs in the attack table.
inline constexpr SETOFPIECE BitTab[7] = {0, 1, 2, 4, 8, 16, 32};
// The castling moves by colour, then long (0) and short (1).
inline constexpr CASTMOVETYPE CastMove[2][2] = {{{0x02, 0x04}, {0x06, 0x04}},
                                                {{0x72, 0x74}, {0x76, 0x74}}};
// Storage of AttackTab: 240 entries. Filled before main and again by CalcAttackTab.
extern ATTACKTABTYPE attack[240];
// The attack table, valid indices -120 to 119 (target square - attacker square).
inline constexpr ATTACKTABTYPE* AttackTab = attack + 120;

// Fills the attack table (it is already filled at start; calling again is harmless).
void CalcAttackTab();
// The squares strictly between from and to, a step dir apart, are empty.
inline bool PathClear(int from, int to, int dir) {
    int s = from + dir;
    while (s != to && Board[s].piece == empty) s += dir;
    return s == to;
}
// 1 when a piece of kind apiece and colour acolor on asquare attacks square; sliding
// pieces only through empty squares, whatever stands on square itself. Inline: the
// generators and the search call it for every victim and attacker.
inline int16_t PieceAttacks(PIECETYPE apiece, COLORTYPE acolor, SQUARETYPE asquare,
                            SQUARETYPE square) {
    if (apiece == pawn) {
        int d = square - asquare - PawnDir[acolor];
        return d == 1 || d == -1;
    }
    const ATTACKTABTYPE& e = AttackTab[square - asquare];
    if ((e.pieceset & BitTab[apiece]) == 0) return 0;
    return apiece == king || apiece == knight || PathClear(asquare, square, e.direction);
}
// A set of board squares, one bit each: bit 8 * rank + file.
using SQUARESET = uint64_t;
inline constexpr int SquareIndex(int square) {
    return (square + (square & 7)) >> 1;
}
inline constexpr SQUARESET SquareBit(int square) {
    return SQUARESET(1) << SquareIndex(square);
}
// ReachTab[square][piece]: the squares whose attack-table entry, seen from an officer of
// that kind on square, holds its kind, whatever stands between; none for empty and pawn.
// Eight kinds to a row, so that an entry's place is a shift and an add.
extern const std::array<std::array<SQUARESET, 8>, BOARDSIZE> ReachTab;
// Where the officers of colour c could attack: the union of their ReachTab sets. Without
// a branch, as a captured entry and a pawn inside the officer range reach nothing.
inline SQUARESET OfficerReach(COLORTYPE c) {
    SQUARESET all = 0;
    const PIECETAB* list = PieceTab[c];
    for (int i = OfficerNo[c]; i >= 0; i--) all |= ReachTab[list[i].isquare][list[i].ipiece];
    return all;
}
// The squares the pawns of colour c attack, whatever stands there.
inline SQUARESET PawnReach(COLORTYPE c) {
    SQUARESET pawns = 0;
    const PIECETAB* list = PieceTab[c];
    for (int i = PawnNo[c]; i >= 1; i--)
        pawns |= SQUARESET(list[i].ipiece == pawn) << SquareIndex(list[i].isquare);
    constexpr SQUARESET filea = 0x0101010101010101, fileh = filea << 7;
    if (c == white) return ((pawns << 7) & ~fileh) | ((pawns << 9) & ~filea);
    return ((pawns >> 9) & ~fileh) | ((pawns >> 7) & ~filea);
}
// The enemy pieces that stand on targets, but not on skip, as a set of their list
// indexes (bit i for PieceTab[Opponent][i]); the king, index 0, is never among them.
// Without a branch: which pieces qualify changes from node to node at random.
inline uint32_t Victims(SQUARESET targets, int skip) {
    uint32_t set = 0;
    const PIECETAB* list = PieceTab[Opponent];
    for (int i = PawnNo[Opponent]; i >= 1; i--) {
        int sq = list[i].isquare;
        bool hit = (list[i].ipiece != empty) & (sq != skip) & ((targets >> SquareIndex(sq)) & 1);
        set |= uint32_t(hit) << i;
    }
    return set;
}
// The piece of an entry in the officer range of its list attacks square. The table test
// comes first: the bits of a captured entry and of a pawn never occur in the table.
inline bool OfficerAttacks(const PIECETAB& e, int square) {
    PIECETYPE p = e.ipiece;
    const ATTACKTABTYPE& t = AttackTab[square - e.isquare];
    if ((t.pieceset & BitTab[p]) == 0) return false;
    return p == king || p == knight || PathClear(e.isquare, square, t.direction);
}
// An officer of Player that may capture: gathered once per position by Capturers, so that
// the loops over victims and attackers stay short. Valid while the position is unchanged.
struct CAPTURER {
    const ATTACKTABTYPE* row; // AttackTab - square: row[target] is the entry towards target
    int square;               // where it stands
    PIECETYPE piece;          // king to knight
    SETOFPIECE bit;           // BitTab[piece]
};
// The record of a capturing officer of kind piece on square.
inline CAPTURER MakeCapturer(int square, PIECETYPE piece) {
    return {AttackTab - square, square, piece, BitTab[piece]};
}
// The officers of Player from the end of the list down to the king (least valuable
// first), skipping captured entries and pawns inside the officer range; answers how many.
int Capturers(CAPTURER* out);
// PieceAttacks(c.piece, Player, c.square, square).
inline bool CapturerAttacks(const CAPTURER& c, int square) {
    const ATTACKTABTYPE& e = c.row[square];
    if ((e.pieceset & c.bit) == 0) return false;
    return c.piece == king || c.piece == knight || PathClear(c.square, square, e.direction);
}
// 1 when a pawn of colour acolor attacks square.
int16_t PawnAttacks(COLORTYPE acolor, SQUARETYPE square);
// 1 when any piece of colour acolor attacks square.
int16_t Attacks(COLORTYPE acolor, SQUARETYPE square);
// 1 when square holds inpiece of incolor and no recorded move has landed on it.
int16_t Check(SQUARETYPE square, PIECETYPE inpiece, COLORTYPE incolor);
// The castlings (sum of lng and shrt) the history still allows incolor: none that
// LostCastling rules out, nor where a move of MovTab landed on the king's or rook's square.
void CalcCastling(COLORTYPE incolor, CASTDIRTYPE& cast);
// Castlings by colour (sum of lng and shrt) ruled out by moves that MovTab no longer
// holds: the record keeps only its last plies, and a FEN or a loaded game states its
// rights without the moves. ShiftHistory, ReadFen, loading a game; cleared with the record.
extern int16_t LostCastling[2];
// The game record's shift after a game move: MovTab[MOVTABFIRST + 1 .. top] move one slot
// down and MovTab[MOVTABFIRST] stays the end marker. When the ply that falls out is a move
// of this game (no end marker above it), the castlings it ends go to LostCastling.
void ShiftHistory(int top);
// The castlings of incolor that are gone for good at the game level (the last move played
// at MovTab[Depth]): what CalcCastling no longer allows, also where a king or rook is away.
int16_t CastlingGone(COLORTYPE incolor);
// Consecutive reversible moves ending with MovTab[Depth].
FIFTYTYPE FiftyMoveCnt();
// How often the position after MovTab[Depth] has occurred (1 = first time); with
// immediate nonzero only the position four plies back is compared.
REPEATTYPE Repetition(int16_t immediate);
// 1 when the move leaves the mover's king attacked: makes it, asks Attacks, takes it back.
// Player is the mover. The legality test of move entry, the book and perft.
int16_t IllegalMove(const MOVETYPE& move);
// What the legality test learns once per position, for all of its moves: whether Player's
// king is attacked, and which of Player's pieces stand first on a line from the king with
// an enemy slider of that line's kind behind them (only they can uncover it; at most one
// per line). Valid while the position is unchanged.
struct LEGALITYTYPE {
    int16_t incheck;
    int16_t pinnedcount;
    SQUARETYPE pinned[8];
};
// Fills legal for the current position and Player.
void PrepareLegality(LEGALITYTYPE& legal);
// The piece of Player's on square is one of legal's pinned pieces.
inline bool Pinned(const LEGALITYTYPE& legal, int square) {
    for (int i = 0; i < legal.pinnedcount; i++)
        if (legal.pinned[i] == square) return true;
    return false;
}
// The same answer as IllegalMove for a move of the position's list, prepared once per
// position. While the king is not in check: a move of any other piece, from a square
// that is not pinned and other than en passant, only blocks lines or removes an enemy
// piece, so it is legal; a king step opens no line onto its destination (a line through
// the king's square would be a check), so only the destination is tested; a listed
// castling is legal (its squares were tested, and the rook then covers the line the
// king leaves). Every other move is made and tested.
inline int16_t IllegalIn(const LEGALITYTYPE& legal, const MOVETYPE& move) {
    if (legal.incheck || (move.spe && move.movpiece == pawn)) return IllegalMove(move);
    if (move.movpiece == king) return move.spe ? 0 : Attacks(Opponent, move.new1);
    return Pinned(legal, move.old) ? IllegalMove(move) : 0;
}
// How many of list[1..n] are legal by IllegalIn (perft's last ply in check).
int LegalCount(const MOVETYPE* list, int n, const LEGALITYTYPE& legal);

// ---------------------------------------------------------------------------------------
// The walk over a piece's targets, shared by the game-level generator and the search's:
// the same squares in the same order for both. Templates, so each use inlines its own.
// ---------------------------------------------------------------------------------------
// The first square of a rank: rank 2, 3, 7 and 8.
inline constexpr int RANK2 = 0x10, RANK3 = 0x20, RANK7 = 0x60, RANK8 = 0x70;

// A board square on the first or last rank: a pawn that reaches it promotes.
inline bool LastRank(int s) {
    return s < RANK2 || s >= RANK8;
}
// A board square on rank 1, 2, 7 or 8: a pawn there may double-step (from its own second
// rank, or its first in a set-up position), and a pawn arriving there is on its seventh.
inline bool OuterRanks(int s) {
    return s < RANK3 || s >= RANK7;
}
// The move was a pawn's double step (so en passant may answer it).
inline bool DoubleStep(const MOVETYPE& p) {
    return p.movpiece == pawn &&
           (p.new1 - p.old >= 2 * PawnDir[white] || p.old - p.new1 >= 2 * PawnDir[white]);
}

// The steps of a king or knight, directions 7 down to 0: quiet(s) for each empty target
// (true stops the walk), occupied(s) for each target holding a piece. True when stopped.
template <class Quiet, class Occupied>
inline bool WalkSteps(int from, const int16_t* dirs, Quiet&& quiet, Occupied&& occupied) {
    for (int d = 7; d >= 0; d--) {
        int s = from + dirs[d];
        if (!OnBoard(s)) continue;
        if (Board[s].piece != empty)
            occupied(s);
        else if (quiet(s))
            return true;
    }
    return false;
}

// The lines of a slider, directions first down to last: quiet(s) for each empty square,
// then occupied(s) for the piece that ends the line, if it ends on the board.
template <class Quiet, class Occupied>
inline bool WalkLines(int from, int first, int last, Quiet&& quiet, Occupied&& occupied) {
    for (int d = first; d >= last; d--) {
        int s = from + DirTab[d];
        for (; OnBoard(s) && Board[s].piece == empty; s += DirTab[d])
            if (quiet(s)) return true;
        if (OnBoard(s)) occupied(s);
    }
    return false;
}

// The walk of an officer on from, by its kind.
template <class Quiet, class Occupied>
inline bool WalkOfficer(PIECETYPE piece, int from, Quiet&& quiet, Occupied&& occupied) {
    switch (piece) {
        case king: return WalkSteps(from, DirTab, quiet, occupied);
        case knight: return WalkSteps(from, KnightDir, quiet, occupied);
        case queen: return WalkLines(from, 7, 0, quiet, occupied);
        case rook: return WalkLines(from, 3, 0, quiet, occupied);
        case bishop: return WalkLines(from, 7, 4, quiet, occupied);
        default: return false;
    }
}

// The non-capturing steps of a pawn of colour c on from: step(s) for the single step and
// then the double step. A step onto the last rank is a promotion and ends the walk; a
// set-up pawn on its own last rank has no step on the board.
template <class Step> inline bool WalkPawn(int from, COLORTYPE c, Step&& step) {
    int s = from + PawnDir[c];
    if (!OnBoard(s) || Board[s].piece != empty) return false;
    if (LastRank(s)) return step(s);
    if (step(s)) return true;
    if (!OuterRanks(from)) return false;
    s += PawnDir[c];
    return OnBoard(s) && Board[s].piece == empty && step(s);
}

// ---------------------------------------------------------------------------------------
// Game-level generator.
// ---------------------------------------------------------------------------------------
// Room for every position: at most 15 officers with 27 targets each, a king with 8 steps
// and 2 castlings, and 2 en passant captures make 417 moves, so no list is ever cut short.
inline constexpr int MAXMOVES = 420;

// The move list: entries 1 to BufCount hold moves, entry 0 is unused. InitMovGen.
extern MOVETYPE Buffer[MAXMOVES + 1];
// Number of moves in the list / handed out so far. InitMovGen, MovGen.
extern int16_t BufCount, BufPnt;
// The move being built by the generators; after MovGen, the move handed out. Scratch.
extern MOVETYPE Next;

// Lists every move of Player (own king safety not tested, except for castling):
// captures by victim, castling, other moves pawns first, en passant.
void InitMovGen();
// Hands out the next move of the list in Next, or ZeroMove when the list is exhausted.
void MovGen();
// 1 when move can be played by Player in the current position (castling fully tested).
int16_t KillMovGen(const MOVETYPE& move);
// Appends Next to the list.
void Generate();
// Appends Next four times as promotions: queen, rook, bishop, knight.
void PawnPromotionGen();
// Appends every capture by Player of the piece on Next.new1.
void CapMovGen();
// Appends every non-capturing move of the piece on Next.old (no castling).
void NonCapMovGen();
// The same list as InitMovGen, into list[1..answer] (list holds MAXMOVES + 1 moves);
// Buffer, BufCount and BufPnt are left alone. For perft and tools.
int16_t ListMoves(MOVETYPE* list);
