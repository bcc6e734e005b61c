// The chess clocks: one game clock per colour, of which at most the one of the side to
// move runs, its display once a second, the time budget of the program's next move, and
// a short pause. The clock record and its primitives (InitTime, StartTime, StopTime on a
// replaceable time-of-day source) are the engine's (engine/clock.h); the globals
// ChessTime, Running, RunColor, WantedTime, AverageTime, Level and MaxLevel are declared
// in engine/qdldefs.h.
#pragma once

#include <cstdint>

#include "engine/clock.h"
#include "engine/qdldefs.h"
#include "platform/types.h"

// The clock display timer of the main window: identifier and period.
inline constexpr unsigned CLOCKTIMER = 202;
inline constexpr unsigned CLOCKPERIOD = 1000;
// The longest time the level dialogs take: seconds per move, or minutes per game. Kept
// below where the clocks' sums and the level text would stop making sense; a saved game
// or settings file with more is not taken.
inline constexpr double MAXAVERAGETIME = 99999;
// The most a clock total may hold, in seconds: above any game at the longest time
// (5949 moves a side at MAXAVERAGETIME), short of where "mm:ss" minutes leave an int.
inline constexpr double MAXCLOCKTIME = 1.0e9;
// Ticks per second of the pause clock: the program's pauses are counted in these ticks.
inline constexpr double TICKSPERSECOND = 18.2;

// Which separator the clock display shows next: 1 ":", 0 " " (it blinks). DisplayTime;
// initially 1.
extern int16_t Colon;

// Both game clocks to zero (none runs).
void InitChessTime();
// The clock of color runs from now, and the display timer with it.
void StartChessTime(COLORTYPE color);
// The running clock takes in the time since it was started and stops; the timer stops.
// Nothing when no clock runs.
void StopChessTime();

// Seconds on clock: its closed intervals plus the time since its current start (read
// from the time source as StopTime would, midnight included), without changing it.
double CurrentTime(const CLOCKTYPE& clock);
// The clock text "mm:ss" for seconds, at least two minute digits (100 minutes show as
// 100:00); with colon 0 the separator is a blank. out holds at least 16 characters.
void FormatClock(double seconds, int colon, char* out);
// Shows the clock of RunColor in the panel (a stopped one with its total) and flips Colon.
void DisplayTime();

// The budget in seconds for the program's next move at the current Level, from MoveNo,
// AverageTime and the game clocks of ProgramColor (the program) and Opponent (the user).
double CalcWantedTime();
// The program starts thinking about its own move: Analysis = 1, Opan = 0, the hand
// cursor, WantedTime = CalcWantedTime().
void StartAnalysis();

// A steady tick counter for Wait, TICKSPERSECOND ticks a second; tests install their own.
using TICKSOURCE = long (*)();
// Replaces the tick source; nullptr restores the default, the system's steady clock.
void SetTickSource(TICKSOURCE source);
// Pauses until the tick counter has advanced by 2 * tenths ticks (about tenths tenths of a
// second); no messages are handled meanwhile.
void Wait(int tenths);
