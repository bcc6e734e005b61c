// Command numbers of the main window: the menu items, the accelerators and the commands
// that no item carries. They are part of the program's interface (the accelerator table,
// the end dialog and the error report post or send them), so they never change.
#pragma once

// "&File"
inline constexpr unsigned CM_NEWGAME = 24329;     // "&New"
inline constexpr unsigned CM_RESTOREGAME = 24330; // "&Restore..."
inline constexpr unsigned CM_SAVEGAME = 24333;    // "&Save"
inline constexpr unsigned CM_SAVEGAMEAS = 24334;  // "Save &as..."
inline constexpr unsigned CM_IMPORTPGN = 24391;   // "&Import PGN..."
inline constexpr unsigned CM_EXPORTPGN = 24392;   // "Export P&GN..."
inline constexpr unsigned CM_QUIT = 24371;        // "E&xit"
// The platform's exit command 24340 (Alt+F4, the end dialog's No) is CM_EXIT of
// platform/window.h.

// "&Edit"
inline constexpr unsigned IDM_UNDO = 24361;         // "&Undo", Alt+Backspace
inline constexpr unsigned IDM_REDO = 24362;         // "&Redo", Ctrl+Backspace
inline constexpr unsigned IDM_MOVEPIECES = 24390;   // "&Arrange"
inline constexpr unsigned IDM_COPYPOSITION = 24393; // "&Copy Position", Ctrl+C
inline constexpr unsigned IDM_COPYGAME = 24394;     // "Copy &Game"
inline constexpr unsigned IDM_PASTE = 24395;        // "&Paste", Ctrl+V

// "&Level"
inline constexpr unsigned IDM_EASY = 24364;       // "&Easy"
inline constexpr unsigned IDM_MOVETIME = 24351;   // "&Time per move..."
inline constexpr unsigned IDM_TOTALTIME = 24352;  // "T&otal Time..."
inline constexpr unsigned IDM_MATCHING = 24372;   // "&Matching"
inline constexpr unsigned IDM_INFINITE = 24354;   // "&Infinite"
inline constexpr unsigned IDM_PLYSEARCH = 24355;  // "&Play Search..."
inline constexpr unsigned IDM_MATESEARCH = 24356; // "M&ateSearch"

// "&Options" (IDM_SOUND 24380 is game/talk.h's: start-up unchecks it)
inline constexpr unsigned IDM_DEMO = 24353;        // "&Demo mode"
inline constexpr unsigned IDM_PIECEVALUES = 24379; // "&Piece Values..."

// "&Display"
inline constexpr unsigned IDM_COLORS = 24375;       // "&Colours..."
inline constexpr unsigned IDM_REVERSEBOARD = 24360; // "&Reverse board"
inline constexpr unsigned IDM_BESTLINE = 24376;     // "&Show BestLine"
inline constexpr unsigned IDM_LASTMOVE = 24381;     // "Show &Last Move"
inline constexpr unsigned IDM_MOVELIST = 24396;     // "&Move List"
inline constexpr unsigned IDM_SIZE100 = 24397;      // "Board Si&ze", "&100%"
inline constexpr unsigned IDM_SIZE150 = 24398;      // "1&50%"
inline constexpr unsigned IDM_SIZE200 = 24399;      // "&200%"

// Items of the bar itself.
inline constexpr unsigned IDM_PASS = 24366; // "&Pass"
inline constexpr unsigned IDM_HINT = 24365; // "H&int"

// "&Help"
inline constexpr unsigned CM_HELP = 900;  // "Help"
inline constexpr unsigned CM_HOWTO = 202; // "How &To Use Help" (not the clock timer's 202)
inline constexpr unsigned CM_ABOUT = 901; // "&About"

// The thinking menu "QuendalT" has "&Stop", IDM_STOP of game/scan.h: the search's poll
// acts on it, the window has no handler.

// The arrange menu "QuendalE".
inline constexpr unsigned EM_DONE = 24348;       // "&Done"
inline constexpr unsigned EM_CLEAR = 24347;      // "&Clear"
inline constexpr unsigned IDM_WHITETURN = 24373; // "&Turn" / "&White"
inline constexpr unsigned IDM_BLACKTURN = 24374; // "&Turn" / "&Black"
inline constexpr unsigned EM_CANCEL = 24346;     // "C&ancel"

// Commands without a menu item (EM_ERROR 24344 is display/display.h's).
inline constexpr unsigned IDM_MOUSEDRAG = 24377;   // the piece follows the mouse
inline constexpr unsigned IDM_MOUSESELECT = 24378; // the picked piece shows as a negative
inline constexpr unsigned IDM_AUTOPLAY = 24359;    // does nothing

// Dialog templates of the main window's own dialogs.
inline constexpr int DLG_ERROR = 24345;
inline constexpr int DLG_ENDGAME = 24349;
