// The game as text for other programs: "&Import PGN..." and "Export P&GN..." in the
// "&File" menu, "&Copy Position", "Copy &Game" and "&Paste" in the "&Edit" menu. A game
// or position read is checked whole before anything changes; refused, it leaves the game
// as it was and says why.
#pragma once

#include <string>
#include <string_view>

class TQdlWindow;

class TGameText {
public:
    explicit TGameText(TQdlWindow& window) : window(window) {}

    // The first game of a PGN file chosen in the file dialog ("*.pgn").
    void Import();
    // The same for a file named without the dialog; answers whether it was read.
    bool ImportFile(const char* name);
    // The whole game into a PGN file chosen in the save dialog.
    void Export();
    // The position's FEN, and the game's PGN, onto the clipboard.
    void CopyPosition();
    void CopyGame();
    // The clipboard's FEN (set up as arrange mode's "&Done" sets up a position) or PGN
    // (imported); other text changes nothing and says so.
    void Paste();

    // The game's PGN as export writes it: the names by the sides played, the host, the
    // date the game began.
    std::string GamePgn() const;

private:
    // A PGN text read: the game on the board, or its refusal shown.
    bool ReadGame(std::string_view text, bool fromclipboard);
    // A FEN text read, refused as arrange mode refuses a position.
    void ReadPosition(std::string_view text);
    // The board, panel and menus after a game or position was read.
    void Taken(bool comment);

    TQdlWindow& window;
};
