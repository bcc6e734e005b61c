// Reading a position in Forsyth-Edwards notation onto the globals: the UCI front end,
// game/position (which checks the text first), tests and tools. The en passant square is written
// into the history as the double step that passed it, the castling rights not granted into
// LostCastling.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets Board, the piece lists, Player/Opponent (and ProgramColor = Player), Depth = -1
// and the history. Castling fields and the half-move and full-move numbers are optional;
// the move numbers are read but not used. A castling right that the placement cannot
// have (no king or rook on its square) is ignored.
// On an error answers false with a message in *error and changes nothing: malformed
// text, a pawn on the first or last rank, more than 16 pieces or not exactly one king a side, the
// side not to move in check, an en passant square without the pawn that just passed it.
bool ReadFen(std::string_view fen, std::string* error);
