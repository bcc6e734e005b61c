// Saved games: a snapshot of the settings that govern play, the clock totals, the piece
// values and the whole board in a file of exactly 906 bytes (".CHS"). The move list is
// not saved: a loaded game starts a new record from the loaded position.
//
// Layout, little-endian, no padding: a 66-byte header
//   0 Player, 2 Opponent, 4 ProgramColor, 6 Turned, 8 MultiMove, 10 AutoPlay,
//   12 SingleStep, 14 Level (16-bit each), 16 AverageTime (double), 24 MaxLevel (16-bit,
//   zero-extended), 26 MoveNo (16-bit), 28 ChessClock total, 36 Black's clock total,
//   44 White's clock total (doubles), 52 PieceValue[empty..pawn] (7 x 16-bit);
// then the 120 entries of Board in square order, 7 bytes each: piece, color, index
// (16-bit each) and attacked (8-bit). The attacked byte of the off-board square 0x08
// holds the castlings the game has lost for good (bits 0-1 White's, 2-3 Black's: long,
// short); 0 in files that predate it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int SAVEHEADERSIZE = 66;
inline constexpr int SAVEBOARDSIZE = 840;
inline constexpr int SAVEFILESIZE = SAVEHEADERSIZE + SAVEBOARDSIZE;

using SAVEBYTES = std::array<uint8_t, SAVEFILESIZE>;

// Saves the game to savefile; nothing for an empty name. A failure is reported ("Error
// during Save", after the box naming the file when it could not be created).
void SaveGame(const char* savefile);
// Writes the file through WriteFileSafely: a link is written through to its target, a
// file the user may not write is refused ("Cannot open %s for writing"), and a failed
// save leaves any earlier file as it was. Answers true on success.
bool SaveBoard(const char* savefile);
// Loads the game from loadfile ("Game not loaded" for an empty name).
void RestoreGame(const char* loadfile);
// Reads the file and makes it the current game. A file that is missing, not 906 bytes
// long, or holds values out of range is refused with a message and the current game
// stays exactly as it was. Answers true when the game was loaded.
bool LoadBoard(const char* loadfile);

// The file's bytes for the current game; a running game clock counts up to now.
void EncodeGame(SAVEBYTES& bytes);
// Sets the game's values and Board from the bytes, which CheckSavedGame has accepted
// (the piece lists and the record are left to the caller: ResetNewPos).
void DecodeGame(const SAVEBYTES& bytes);
// Checks the bytes of a saved game; answers "" when they can be loaded, else the reason
// (English source text) why not.
std::string CheckSavedGame(const SAVEBYTES& bytes);
