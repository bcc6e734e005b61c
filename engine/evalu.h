// The evaluation: CalcPVTable prepares piece-square values, the root's material and pawn
// structure once per search; StatEvalu then values each move incrementally from them.
#pragma once

#include "engine/qdldefs.h"

// Pawn files of one colour: one = files with a pawn, dob = files with two or more; value
// their pawnstrval, kept with them so that a move that changes them compares with the
// ply before without working that out again.
struct PAWNBIT {
    SETOFFILE one;
    SETOFFILE dob;
    int16_t value;
};
using PAWNBITTYPE = std::array<PAWNBIT, 2>; // by COLORTYPE

// Positional value of a piece of a colour on a square [colour][PIECETYPE][square]; the
// empty kind and off-board squares are unused. CalcPVTable; the new-game set-up clears it.
extern int16_t PVTable[2][7][BOARDSIZE];
// Material of both colours without kings, saturated to 32767. CalcPVTable.
extern int16_t totalmaterial;
// White's material minus Black's, kings excluded, saturated to +-32767. CalcPVTable.
extern int16_t material;
// Material left above 8192, in pawns of 256: 45 at the start, 0 in the endgame. CalcPVTable.
extern int16_t materiallevel;
// 1 when the stronger side should drive the other king to a corner. CalcPVTable.
extern int16_t mating;
// Static value of the root for Player; saturated to +-16384 only where the search's
// later sums could otherwise reach the mate values (see CalcRootValue). CalcPVTable.
extern MAXTYPE RootValue;
// The value of attacking a square [colour][square]: a working table of CalcPVTable, kept
// until the next one.
extern int8_t attackvalue[2][BOARDSIZE];
// Storage of pawnbit: 25 records.
extern PAWNBITTYPE pawnbitt[25];
// Pawn files by ply, indices -1 (the root, CalcPVTable) to 23 (after the move at that ply,
// StatEvalu).
inline constexpr PAWNBITTYPE* pawnbit = pawnbitt + 1;

// Prepares PVTable, the root state and pawnbit[-1] for the position on the board.
void CalcPVTable();
// StatEvalu worked out in full, for any move; StatEvalu calls it for the special moves and
// the captures by or of a pawn, which change the pawn structure.
MAXTYPE StatEvaluPawns(const MOVETYPE& move);
// What capturing the piece of move.content on move.new1 is worth to Player.
inline int CaptureValue(const MOVETYPE& move) {
    int value = PieceValue[move.content] + PVTable[Opponent][move.content][move.new1];
    // A clear main line makes piece trades welcome to the side ahead only.
    if ((MainEvalu >= 256 || MainEvalu <= -256) && move.content != pawn &&
        (ProgramColor == Opponent) == (MainEvalu >= 0))
        value -= 32;
    return value;
}
// StatEvalu of a move that is neither special nor a capture (it only moves a piece from
// one square to another), without writing pawnbit[Depth]; of any move, that part.
inline MAXTYPE QuietStatEvalu(const MOVETYPE& move) {
    const int16_t(&pv)[BOARDSIZE] = PVTable[Player][move.movpiece];
    return MAXTYPE(pv[move.new1] - pv[move.old]);
}
// The change of static value that move brings for Player, who makes it at ply Depth;
// writes pawnbit[Depth]. Reads no board: may run before or after the move is made.
// Inline for the moves the search values most, those that leave the pawn structure alone.
inline MAXTYPE StatEvalu(const MOVETYPE& move) {
    if (move.spe || move.content == pawn || (move.movpiece == pawn && move.content != empty))
        return StatEvaluPawns(move);
    pawnbit[Depth] = pawnbit[Depth - 1];
    if (move.content == empty) return QuietStatEvalu(move);
    return MAXTYPE(CaptureValue(move) + QuietStatEvalu(move));
}
// The pawn-structure value (<= 0) of pawnbit[depth][color].
int16_t pawnstrval(DEPTHTYPE depth, COLORTYPE color);
// Moves a pawn of color from file old to file new1 in pawnbit[Depth] and answers the
// change of pawnstrval against pawnbit[Depth - 1].
int16_t movepawnstrval(COLORTYPE color, FILETYPE new1, FILETYPE old);
