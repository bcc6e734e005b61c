// A position of the game as Forsyth-Edwards notation describes it, kept apart from the
// engine's globals: what a pasted FEN, a PGN's FEN tag and the start of the game's score
// hold. Reading a FEN checks everything before anything changes; putting a position on
// the board writes the castling rights and the en passant square into the history,
// where the engine's rules find them.
#pragma once

#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/qdldefs.h"

// Marks a text that the window shows translated, where it is written (tools/texts finds
// it); the same as platform/translate.h's, which this window-free layer cannot include.
#ifndef TR_NOOP
#define TR_NOOP(text) text
#endif

// The largest move number and halfmove clock a FEN may give: the most moves a game can
// last by the fifty-move rule (5949), so that MoveNo stays within what a saved game holds.
inline constexpr int MAXFENMOVENUMBER = 5949;
// The longest game in half-moves from move 1, the most MoveNo may count (read or loaded).
inline constexpr int MAXGAMEPLIES = 2 * MAXFENMOVENUMBER;

struct POSITION {
    PIECETYPE piece[64] = {}; // by square a1 = 0, b1 = 1, ..., h8 = 63
    COLORTYPE color[64] = {}; // colour of the piece there
    COLORTYPE tomove = white;
    bool castling[2][2] = {}; // [colour][0 long, 1 short]; only with king and rook at home
    int passant = -1;         // the en passant target (0x88 square), -1 none
    int halfmove = 0;         // half-moves since the last capture or pawn move
    int fullmove = 1;         // the move number, 1 up
};

// The 0x88 square of a 0..63 index and back.
inline int SquareOf(int i) {
    return (i / 8) * 16 + i % 8;
}
inline int IndexOf(int square) {
    return (square >> 4) * 8 + (square & 7);
}

// The 0x88 square where a side's back rank begins, and the corner of its rook for a
// castling (dir as in POSITION::castling).
inline int HomeRank(int color) {
    return color == white ? 0 : 0x70;
}
inline int Corner(int color, int dir) {
    return HomeRank(color) + (dir == 0 ? 0 : 7);
}

// The square a pawn's double step passes (the en passant target after it), -1 after any
// other move.
inline int PassedSquare(const MOVETYPE& last) {
    bool doublestep = last.movpiece == pawn && !last.spe &&
                      (last.new1 - last.old == 32 || last.old - last.new1 == 32);
    return doublestep ? (last.new1 + last.old) / 2 : -1;
}

// Reads a FEN: placement and side to move, then optional castling, en passant, halfmove
// clock and move number. Refuses malformed text and an en passant square that no pawn has
// just passed (the message in *error, English). A castling right the placement cannot
// have is dropped; the move number 0 reads as 1. Piece counts are not checked here.
bool ParseFen(std::string_view text, POSITION& position, std::string* error);
// The FEN of position.
std::string FenText(const POSITION& position);
// Why the position cannot be played, in arrange mode's words: "Wrong number of pieces"
// (more than 16 pieces or not one king a side) or "Illegal King position" (the side not
// to move is in check); nullptr when it can. Changes nothing.
const char* PositionRefusal(const POSITION& position);

// The position on the board with the record as the rules read it: castling rights from
// the history, en passant after a double step at MovTab[Depth], the halfmove clock 0 and
// the move number from MoveNo. Between moves of the game (Depth -1).
POSITION TakePosition();
// Puts a position that PositionRefusal accepts on the board: Board and the piece lists,
// Player/Opponent/ProgramColor, MoveNo from the move number, the castlings it does not
// grant in LostCastling, and a record that holds only the entry that carries its en
// passant square (Depth -1). That entry is no move of the game: nothing may take it back.
void PutPosition(const POSITION& position);

// Everything a replay of moves on the board changes, kept to put back afterwards.
struct GAMESTATE {
    SAVEDPOSITION position;
    int16_t moveno;

    void Save();
    void Restore() const;
};
