// The game's lifecycle: start-up, a new game from the starting position, a position that
// was set up or loaded becoming the start of a new record, undo and redo of single
// half-moves, and quitting; with them the settings file (read at start-up, written at
// quit) and the game log.
#pragma once

#include <cstdio>
#include <string>

#include "engine/qdldefs.h"

// The settings file (in the user's configuration directory) and its section.
inline constexpr char INIFILENAME[] = "quendal.ini";
inline constexpr char INISECTION[] = "QUENDAL";
// The game log, in the user's state directory (LogDirectory()).
inline constexpr char LOGFILENAME[] = "Quendal.log";
// The "&Sound" menu item, unchecked at start-up when the settings turn the sound off.
inline constexpr unsigned IDM_SOUND = 24380;

// The open game log; null when it could not be opened (or before start-up, after quit).
// StartUp opens it, QuitProgram closes it.
extern std::FILE* OutputFile;

// The flags game control defines (engine/qdldefs.h), the clocks, DemoGames,
// CloseAfterTurn and Colon back to their values before start-up, and those of the layers
// below (ResetGameCoreGlobals, ResetDisplayGlobals). For tests.
void ResetGameGlobals();

// StartUp, then NewGame. Called once by the main window during its set-up.
void Talk();
// Once per run: seeds the random generator, reads the settings, builds the attack table,
// clears the two-player, demo and reversed flags, loads the opening library (a missing
// one is reported once in a message box) and opens the log with its title.
void StartUp();
// Zeroes the evaluation's piece-square table for both colours, kinds king to pawn.
void ClearPVTable();
// The starting position on the board with White to move; the panel reset.
void ResetGame();
// A new game from the starting position: record, hint, clocks, flags and counters reset.
// The board is not redrawn here (the caller does it).
void NewGame();
// Makes the current Board the start of a new record (after set-up or loading a game):
// the book is not used for it; MoveNo, the clocks' totals and Player stay.
void ResetNewPos();
// After a game or a position was read onto the board with its record (an imported PGN,
// a pasted FEN, game/pgn.h and game/position.h): as ResetNewPos, but the record and the
// score read with it stay, and the last move is the game's.
void ResetReadPos();
// Takes back the last half-move; answers whether another one can be taken back. Nothing
// happens (answer false) when the record holds no move.
bool Undo();
// Replays the half-move taken back last; answers whether more can be replayed. Nothing
// happens (answer false) when no move was taken back.
bool Redo();
// Writes the settings file and closes the log.
void QuitProgram();

// The settings alone (StartUp and QuitProgram use them).
void ReadSettings();
void WriteSettings();
// The directory of the log: $XDG_STATE_HOME/quendal when that variable holds an absolute
// path, else $HOME/.local/state/quendal. Not created here.
std::string LogDirectory();
// Opens the log (creating its directory) and writes its title; answers whether it could
// be opened.
bool OpenLog();
