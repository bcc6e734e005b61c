// Games in Portable Game Notation. Writing: the game's score in the export format (the
// seven tag roster, SetUp and FEN for a game that began elsewhere than the initial
// position, numbered SAN moves in lines of at most 80 characters, the computer's value
// and depth as {+0.35/7}, the result). Reading: the first game of a text in the import
// format as other programs write it (tags in any order, CRLF or LF, a byte-order mark,
// {} and ; comments, NAGs, move suffixes, variations skipped, SAN or long algebraic,
// SetUp/FEN); the whole game is checked before anything changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/qdldefs.h"

// The tags the caller knows: the players' names, the site and the date ("YYYY.MM.DD").
struct PGNTAGS {
    std::string event = "Casual game";
    std::string site = "?";
    std::string date = "????.??.??";
    std::string round = "-";
    std::string white = "?";
    std::string black = "?";
};

// The result of the game on the board by the end texts of move entry: mate, stalemate,
// fifty moves, third repetition, else a resignation of the side that has just moved when
// the game has ended (gameover, the window's GameOver) all the same, else "*".
std::string GameResult(bool gameover);
// Which side the user played: the side whose last move was the user's; a side without
// moves in the score is the user's when it is userside.
bool UserPlayed(COLORTYPE side, COLORTYPE userside);
// The whole game in the export format, ending with a newline; gameover as for GameResult.
std::string WritePgn(const PGNTAGS& tags, bool gameover);

// Why a text was not read: reason is the English source text, with "%s" where detail
// (a move with its number, "12... Nf6", or the reader's own words) goes.
struct PGNERROR {
    std::string reason;
    std::string detail;
    bool recognised = false; // the text held a tag, a move number or a move
};

// The most text the reader looks at: beyond any real game's score. A game that has not
// ended within it is refused as too long.
inline constexpr size_t MAXPGNTEXT = 8 << 20;

// Reads the first game of text. When every move of it is legal, the board shows its last
// position, the record holds as much of it as it can, MoveNo counts from its start and
// the score is the game; answers true. Otherwise answers false with the reason in *error
// and nothing has changed.
bool ReadPgn(std::string_view text, PGNERROR* error);
