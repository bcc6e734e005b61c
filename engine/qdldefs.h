// Shared definitions of Quendal: the types of the board model and every program-wide
// global. Each global is declared here once, with what it holds and who writes it, and
// defined once: the position and the search's values by the engine, the flags and
// settings by the layer named above each group.
#pragma once

#include <array>
#include <cstdint>

// ---------------------------------------------------------------------------------------
// Small integer types. Widths are part of the model: values are 16-bit signed, squares
// 16-bit signed 0x88 numbers (a1 = 0x00, h1 = 0x07, a8 = 0x70, h8 = 0x77).
// ---------------------------------------------------------------------------------------
using SQUARETYPE = int16_t;
using INDEXTYPE = int16_t;
using DEPTHTYPE = int16_t;
using DIRTYPE = int8_t;
using FILETYPE = uint8_t;
using RANKTYPE = uint8_t;
using MAXTYPE = int16_t;     // a value: 1/256 pawn, from the side that made the move
using SETOFPIECE = uint16_t; // one bit per piece kind (BitTab)
using SETOFFILE = uint8_t;   // one bit per file (bit f for file f)
using FIFTYTYPE = uint8_t;   // count of consecutive reversible moves
using REPEATTYPE = uint8_t;  // how often a position occurred
using TURNTYPE = int16_t;    // 1 while the computer's turn runs

enum PIECETYPE : int16_t { empty, king, queen, rook, bishop, knight, pawn };
enum COLORTYPE : int16_t { white, black };
enum LEVELTYPE : int16_t {
    normal,
    fullgametime,
    easygame,
    infinite,
    plysearch,
    matesearch,
    matching
};
// Castling directions; a castling-rights value is the sum of the allowed ones (3 = both).
enum CASTDIRTYPE : int16_t { zero = 0, lng = 1, shrt = 2 };

// One square of the board. For an empty square color and index are stale, except that
// while a capture is made the square the capturer left holds the victim's record.
struct BOARDTYPE {
    PIECETYPE piece;  // the piece on the square, empty if none
    COLORTYPE color;  // its colour
    int16_t index;    // its position in PieceTab[color]; 16 = no entry
    uint8_t attacked; // display only: square is framed as attacked; the engine never reads it
};

// One entry of a piece list; a captured piece keeps its entry with ipiece = empty.
struct PIECETAB {
    SQUARETYPE isquare; // the square the piece stands on
    PIECETYPE ipiece;   // the kind of piece, empty once captured
};

// One move. Castling: spe 1, movpiece king, the king's squares. En passant: spe 1,
// movpiece pawn, content empty. Promotion: spe 1, movpiece the new piece.
struct MOVETYPE {
    SQUARETYPE new1;    // destination of the moving piece (for castling: of the king)
    SQUARETYPE old;     // origin of the moving piece
    int16_t spe;        // 0 ordinary move, 1 special move
    PIECETYPE movpiece; // the moving piece; for a promotion the piece promoted to; empty = no move
    PIECETYPE content;  // the piece captured on new1, empty if none
};

inline constexpr int LINELENGTH = 23;
// A line of play, indexed by Depth 0 to 22; it ends at its first empty move.
using LINETYPE = std::array<MOVETYPE, LINELENGTH>;

// The node counter: the count is nodebase * 32767 + nodeoffset (see NodeCount).
struct NODEVAL {
    uint32_t nodebase;
    uint32_t nodeoffset;
};

// A stop-watch on the time of day. The tot... sums are plain sums of field differences;
// only totaltime is read by the rest of the program.
struct CLOCKTYPE {
    int16_t hour;       // hour of day when the current interval started (24+ after midnight)
    int16_t minute;     // minute of that start
    int16_t second;     // second of that start
    int16_t sec100;     // hundredths of that start
    int16_t totalhours; // sum of hour differences of closed intervals
    int16_t totmin;     // sum of minute differences
    int16_t totalsecs;  // sum of second differences
    int16_t tots100;    // sum of hundredth differences
    int16_t number;     // number of closed intervals
    double totaltime;   // total seconds of all closed intervals
};

// ---------------------------------------------------------------------------------------
// Constants of the board model.
// ---------------------------------------------------------------------------------------
inline constexpr int BOARDSIZE = 0x78;   // squares 0 to 0x77; files 8-15 are never used
inline constexpr int PIECETABSIZE = 16;  // pieces per colour
inline constexpr int NOINDEX = 16;       // Board[].index of a square with no list entry
inline constexpr int MOVTABFIRST = -104; // MovTab's lowest index (always an end marker)
inline constexpr int MOVTABLAST = 24;    // MovTab's highest index
inline constexpr int MAXPLY = 23;        // deepest ply the search reaches

inline constexpr bool OnBoard(int square) {
    return (square & 0x88) == 0;
}

// The empty move: ends lines and move lists, and marks the start of the game record.
inline constexpr MOVETYPE ZeroMove = {8, 8, 0, empty, empty};

// Steps in square numbers. DirTab 0-3 orthogonal, 4-7 diagonal.
inline constexpr int16_t DirTab[8] = {1, -1, 16, -16, 17, -17, 15, -15};
inline constexpr int16_t KnightDir[8] = {14, -14, 18, -18, 31, -31, 33, -33};
inline constexpr int16_t PawnDir[2] = {16, -16}; // one step forward, by COLORTYPE
// Back rank of the starting position, a-file to h-file.
inline constexpr PIECETYPE Pieces[8] = {rook, knight, bishop, queen, king, bishop, knight, rook};
// Letters by PIECETYPE: blank for empty, then K Q R B N P.
inline constexpr char PieceLetter[] = " KQRBNP";
// Initial piece values by PIECETYPE (a pawn is 256).
inline constexpr int16_t InitialPieceValue[7] = {0, 4096, 2304, 1216, 768, 768, 256};

// ---------------------------------------------------------------------------------------
// The position and the game record (defined in board.cpp).
// ---------------------------------------------------------------------------------------
// The board by square number. Written by ClearBoard, the new-game set-up, Perform, the
// position set-up and the loading of a game; indexes only by ClearIndex/CalcPieceTab/Perform.
extern BOARDTYPE Board[BOARDSIZE];
// Piece lists by colour: index 0 the king, then queens, rooks, bishops, knights, pawns.
// Written only by ClearIndex, CalcPieceTab and Perform.
extern PIECETAB PieceTab[2][PIECETABSIZE];
// Index of the last officer / last piece of each colour's list; -1 = none. CalcPieceTab;
// Perform raises OfficerNo on a promotion.
extern int16_t OfficerNo[2], PawnNo[2];
// Storage of MovTab: 129 moves.
extern MOVETYPE movetemp[MOVTABLAST - MOVTABFIRST + 1];
// The move history by ply, indices -104 to 24: -1 is the last move played, 0 up the plies
// of the search. Written by the game record and the search.
inline constexpr MOVETYPE* MovTab = movetemp - MOVTABFIRST;
// Index of the current ply in MovTab: -1 between game moves. Game record and search.
extern DEPTHTYPE Depth;
// Side to move and the other side; always complements. Every make/take-back swaps them.
extern COLORTYPE Player, Opponent;
// Piece values by PIECETYPE; queen to pawn changed by the piece value dialog and by a
// loaded game; king and empty never change.
extern int16_t PieceValue[7];

// ---------------------------------------------------------------------------------------
// Search results and counters (defined in search.cpp).
// ---------------------------------------------------------------------------------------
// Principal line of the last search (or the book move) and its value for the side to
// move at the root. Search; the book lookup and the game load write them too.
extern LINETYPE MainLine;
extern MAXTYPE MainEvalu;
// Nominal depth of the current (last) iteration. Search; the book lookup sets 0.
extern int16_t MaxDepth;
// Legal moves found at the root by the last iteration; after an iteration that failed low
// and was searched again, 2 whatever the count, so that deepening goes on as for a choice
// of moves. Search; the book lookup sets 0.
extern int16_t LegalMoves;
// Nonzero: the search stops; every level takes back its move and returns. Search, polling.
extern int16_t SkipSearch;
// 1 while FindMove runs. Search.
extern int16_t ComputerThinking;
// Nodes of the last search: +1 per move tried. Search (InitNode/IncNode); a new game clears it.
extern NODEVAL Nodes;
// The search timer, restarted by every search. Search; a new game and a loaded game set totaltime.
extern CLOCKTYPE ChessClock;

// ---------------------------------------------------------------------------------------
// Program-wide flags and settings. Flags hold 0 or 1. Each is declared here once and
// defined by the lowest layer that reads or writes it, so that a layer reading a flag
// of a higher one does not link: the engine defines only what the search reads
// (qdldefs.cpp); the game record and the book (gamecore), the display, game control and
// the main window define the rest. Each layer's Reset...Globals puts its own back to
// the values before start-up (for tests).
// ---------------------------------------------------------------------------------------
// Defined by the engine (qdldefs.cpp). Restores them, PieceValue, SkipSearch and
// ComputerThinking.
void ResetEngineGlobals();
// Playing level. Settings file (default easygame), level commands, loaded game.
extern LEVELTYPE Level;
// Seconds the program means to spend on its current move. StartAnalysis.
extern double WantedTime;
// The program thinks about its own move (or a hint). StartAnalysis, hint, pondering.
extern int16_t Analysis;
// The search ignores its time allowance. Cleared by every new game; loaded game.
extern int16_t SingleStep;
// The side whose clock and move line move entry addresses: the side to move after every
// make and take-back. New game (white), the game record, loaded game.
extern COLORTYPE ProgramColor;

// Defined by the game record and the book (gamecore: game/small.cpp, game/book.cpp).
// Half-moves played in the game. Game record (+1/-1), new game (0), loaded game.
extern int16_t MoveNo;
// The book is searched while MoveNo < UseLib: 200 in book, 0 without book. Book, new game.
extern int16_t UseLib;
// Index of the current entry of the opening library; > 0 in book. Book lookup.
extern int16_t LibNo;
// The line the program expects next and its value; empty first move = no hint. Move cycle,
// game record (ClearHint), loaded game.
extern LINETYPE HintLine;
extern MAXTYPE HintEvalu;

// Defined by the display (display/display.cpp), which draws and words them.
// Search depth limit in plies, at most 23. Settings (default 23), "Play Search...", level
// commands reset it to 23, loaded game.
extern uint8_t MaxLevel;
// Seconds per move (normal), minutes per game (fullgametime). Settings (default 5.0),
// level commands, loaded game.
extern double AverageTime;
// Two-player mode. Start-up (0), loaded game.
extern int16_t MultiMove;
// The colour the computer plays against the user. Main window, set-up mode.
extern COLORTYPE ComputerColor;
// Beeps on. Settings (default 1), "Sound".
extern int16_t SoundOn;
// The board is drawn from Black's side. "Reverse board", start-up (0), loaded game.
extern int16_t Turned;
// Arrange mode is active (for the drawing code). Set-up mode.
extern int16_t Editing;

// Defined by game control (game/timelib.cpp, cycle.cpp, scan.cpp, entry.cpp).
// The game clocks by COLORTYPE. Clock glue of the game record, new game, level commands, load.
extern CLOCKTYPE ChessTime[2];
// A game clock runs / which one. StartChessTime, StopChessTime, new game, new position.
extern int16_t Running;
extern COLORTYPE RunColor;
// The program thinks on the opponent's time with the predicted move made. Move cycle.
extern int16_t Opan;
// Demonstration mode: the program plays both sides. "Demo mode"; Stop and start-up clear it.
extern int16_t AutoPlay;
// The computer's last move came from the opening library. Move cycle, new game.
extern int16_t InLibrary;
// The user completed a legal move (set by the board's click handler). Move cycle, polling.
extern int16_t GotValidMove;
// 1 while a click is dispatched from inside the search. Polling.
extern int16_t NoComputerMove;
// Command id stored by undo or redo while the computer thinks; 0 = none. Menu commands, polling.
extern int16_t MessageToPost;
// The game has ended. End-of-game detection of move entry; new game and the end dialog clear it.
extern int16_t GameOver;
// The reason shown in the end-of-game dialog (zero-terminated). End-of-game detection.
extern char EndGameMessage[255];

// Defined by the main window (shell/quendal.cpp).
// 1 while the computer's turn runs. Main window.
extern TURNTYPE WhoseTurn;
