// The game's whole score, kept beside the take-back record (which holds only the last
// 103 plies): the position the game started from and every move played since, however
// long the game, with the computer's value and depth for its own moves. Moves taken back
// stay as the redo tail until a new move replaces them, as in the record.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "engine/qdldefs.h"
#include "game/position.h"

enum SCOREKIND : uint8_t { USERMOVE, COMPUTERMOVE, BOOKMOVE };

struct SCOREMOVE {
    MOVETYPE move;
    SCOREKIND kind;
    MAXTYPE value; // COMPUTERMOVE: the search's value for the side that moved (1/256 pawn)
    int16_t depth; // COMPUTERMOVE: the depth of its last iteration
};

struct GAMESCORE {
    POSITION start;               // where the game began
    std::vector<SCOREMOVE> moves; // the moves played, then the redo tail
    size_t played = 0;            // how many of moves are on the board
    std::time_t started = 0;      // when the score began (std::time)
};

// The game's score. Written by ScoreStart/ScoreStartAt, ScorePlayed, ScoreUndo,
// ScoreRedo and ScoreDropTail, which new games, set-ups, loads, imports, move entry, undo
// and redo call; the record's AdjustMoves drops its tail.
extern GAMESCORE Score;

// Called after every change of Score (the move list follows it); null: nothing. The main
// window sets it.
extern void (*ScoreHook)();

// A new score from the position on the board (see TakePosition): new game, set-up, load.
void ScoreStart();
// A new score from a given position (a pasted FEN, an imported game's start).
void ScoreStartAt(const POSITION& start);
// A move made in the game: the redo tail goes, the move is appended.
void ScorePlayed(const MOVETYPE& move, SCOREKIND kind = USERMOVE, MAXTYPE value = 0,
                 int16_t depth = 0);
// The last move was taken back; it stays as the head of the redo tail.
void ScoreUndo();
// A move was replayed: the head of the redo tail when it is that move, else a new move.
void ScoreRedo(const MOVETYPE& move);
// The redo tail is gone (a realigned record cannot replay it).
void ScoreDropTail();

// The position after the played moves: the board and side to move as they are, castling
// rights, en passant square, halfmove clock and move number from the score.
POSITION ScorePosition();
// Its FEN.
std::string ScoreFen();
// The SAN of each played move, by replaying the score from its start (the game's state is
// put back afterwards). A move the replay cannot play ends the list early.
std::vector<std::string> ScoreSan();
// The move number and side of the move at index ply of the score.
int ScoreMoveNumber(size_t ply);
COLORTYPE ScoreMover(size_t ply);
