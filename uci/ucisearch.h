// The protocol's `go`: its limits, how they map onto the search's own clock and depth
// limit, the search run with its hooks (polling the input, showing lines), the book, and
// `go perft`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/qdldefs.h"

// The limits of one `go`. Times in milliseconds; -1 = not given.
struct GOLIMITS {
    int64_t time[2] = {-1, -1}; // wtime, btime by COLORTYPE
    int64_t inc[2] = {0, 0};    // winc, binc
    int movestogo = 0;          // moves to the next time control; 0 = sudden death
    int64_t movetime = -1;      // exact time for this move
    int depth = 0;              // iterations (plies); 0 = no limit
    int64_t nodes = 0;          // nodes; 0 = no limit
    int mate = 0;               // look for a mate in this many moves; 0 = no
    bool infinite = false;      // search until stop
    bool ponder = false;        // search until ponderhit or stop
    int perft = -1;             // count move paths of this depth instead of searching
};

// Reads the words after `go`. Words it cannot use are skipped, each with a complaint.
GOLIMITS ParseGo(const std::vector<std::string_view>& words, std::vector<std::string>* complaints);

// What the clock allows for one move, in seconds: the allowance, by the rules of the
// search's own WantedTime (no iteration begins past it, no root move is begun past 1.5
// times it unless the root is failing low), a hard limit that the polling enforces once
// the first iteration is done and, for a running game clock, the last resort at which even
// the first iteration is cut short (< 0: none).
struct TIMEPLAN {
    double wanted;
    double hard;
    double abort;
};
// Seconds on a steady clock, read as finely as it goes: the hard limits and the info
// lines' time use it (the search's own clock reads whole hundredths, too coarse for a
// movetime of a few milliseconds). Default: the system's steady clock; quendal-uci's test
// clock replaces it at start-up.
extern double (*UciSeconds)();

// The allowance of `side` under the limits; no time limit at all gives wanted 1e6.
// movetime: wanted is the time and the hard limit 20 ms less (half of it below 40 ms), so
// the answer comes within the time, or right after the first iteration when that alone
// takes longer. wtime/btime: wanted is (time + moves x increment) / (moves + 4), moves =
// movestogo or 40, at most half the clock; hard is four times that; abort is the clock
// less 50 ms (the poll then drops Analysis, cutting even the first iteration short).
// RunGo gives the search a WantedTime a hundredth longer than wanted, so that its clock
// of whole hundredths, which may read one ahead, never ends the move first.
TIMEPLAN PlanTime(const GOLIMITS& go, COLORTYPE side);

// Searches the position on the board under the limits (Depth -1, the game in the record),
// writing info lines and the bestmove. For infinite and ponder the bestmove waits for stop
// or ponderhit. Commands that arrive meanwhile are handled through the search's poll.
void RunGo(const GOLIMITS& go);

// `go perft N`: each legal root move with its count, then "Nodes searched: N". Lines that
// arrive meanwhile are taken as during a search: stop and quit end it (stop with the
// moves counted so far and an info string), position and go end it and then run.
void RunPerft(int depth);

// The protocol's score of a value for the side to move: "cp X" or "mate N".
std::string ScoreText(MAXTYPE value);
