// The game's file: "&Restore...", "&Save" and "Save &as...", and the name the game is
// saved under. The main window owns one; "&New" makes the game nameless again.
#pragma once

#include <cstdint>

class TQdlWindow;

class TGameFiles {
public:
    static constexpr int FILENAMESIZE = 160;

    explicit TGameFiles(TQdlWindow& window) : window(window) {}

    // The file chosen becomes the game, its record and its name when it was loaded; a
    // file refused or missing leaves everything as it was.
    void Restore();
    // The same for a file named without the dialog (the command line's); a name too long
    // to keep is refused with a message, a ".pgn" file is imported ("&Import PGN...").
    // Answers whether the game was loaded.
    bool Open(const char* name);
    // Under the game's name, or as "Save &as..." when it has none yet.
    void Save();
    // The name chosen becomes the game's once the game was written under it.
    void SaveAs();

    int16_t NewGame = 1;              // 1: the game has no file name yet
    char FileName[FILENAMESIZE] = {}; // the game's file, when NewGame is 0

private:
    TQdlWindow& window;
};
