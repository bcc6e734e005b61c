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
    if (apiece == king || apiece == knight) return 1;
    int s = asquare;
    do s += e.direction;
    while (s != square && Board[s].piece == empty);
    return s == square;
}
// An officer of Player that may capture: gathered once per position by Capturers, so that
// the loops over victims and attackers stay short. Valid while the position is unchanged.
struct CAPTURER {
    SQUARETYPE square; // where it stands
    PIECETYPE piece;   // king to knight
    SETOFPIECE bit;    // BitTab[piece]
};
// The officers of Player from the end of the list down to the king (least valuable
// first), skipping captured entries and pawns inside the officer range; answers how many.
int Capturers(CAPTURER* out);
// PieceAttacks(c.piece, Player, c.square, square).
inline bool CapturerAttacks(const CAPTURER& c, int square) {
    const ATTACKTABTYPE& e = AttackTab[square - c.square];
    if ((e.pieceset & c.bit) == 0) return false;
    if (c.piece == king || c.piece == knight) return true;
    int s = c.square + e.direction;
    while (s != square && Board[s].piece == empty) s += e.direction;
    return s == square;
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
    for (int i = 0; i < legal.pinnedcount; i++)
        if (legal.pinned[i] == move.old) return IllegalMove(move);
    return 0;
}
// How many of list[1..n] are legal by IllegalIn (bulk counting at the last ply of perft).
int LegalCount(const MOVETYPE* list, int n, const LEGALITYTYPE& legal);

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
