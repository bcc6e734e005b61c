/*
 * Turns a move into six characters of text in one shared static buffer.
 */
#include "engine/movestr.h"

#include <cstring>

static char str[7];

char* MoveStr(const MOVETYPE* move) {
    std::memcpy(str, "      ", 7);
    if (move->movpiece == empty) return str;
    if (move->spe && move->movpiece == king) {
        std::memcpy(str, move->old < move->new1 ? "O-O   " : "O-O-O ", 7);
        return str;
    }
    str[0] = PieceLetter[move->movpiece];
    // The low four bits give the file, the rest the rank: 52 becomes "e4".
    str[1] = char('a' + (move->old & 15));
    str[2] = char('1' + (move->old >> 4));
    str[3] = move->content != empty ? 'x' : '-';
    str[4] = char('a' + (move->new1 & 15));
    str[5] = char('1' + (move->new1 >> 4));
    return str;
}
