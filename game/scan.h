// The search's poll: keeps the window alive while the program thinks, one pending
// message per call, and hands a correctly predicted user move over to the running
// search. Installed as the search's poll hook (engine/hooks.h); the engine itself knows
// nothing of windows.
//
// What a message does depends on the thinking mode:
//   Analysis 1 (the program's own move or a hint): Stop (24363) sets SkipSearch and ends
//     demo play; every command, Stop included, is then dropped; the rest is dispatched.
//   Analysis 0 (pondering, Opan 1): a click is dispatched with the game position on the
//     board (getprogramstate / getsearchstate around it, NoComputerMove set); a command
//     stops the search and is posted again for afterwards; the rest is dispatched.
//   An accelerator key, in either mode, runs its handler at once; then the command it
//     deferred in MessageToPost is posted and SkipSearch cleared.
#pragma once

#include "platform/types.h"

// The Stop command of the thinking menu.
inline constexpr unsigned IDM_STOP = 24363;

// The main window's accelerator table and its two menu bars (the main one and the
// thinking one, "&Stop" only). Written by the main window at set-up; read by the poll
// and the move cycle to swap the bars.
extern HACCEL hAccel;
extern HMENU MainMenu;
extern HMENU ThinkMenu;

// The Depth of the search when a click interrupted it. getprogramstate.
extern int16_t searchstatedepth;

// The search polls after every move it tries, some twenty million times a second; only
// every SCANINTERVAL-th call looks at the queue. At 64 a message waits a few
// microseconds for the next look, and the looks cost next to nothing.
constexpr unsigned SCANINTERVAL = 64;

// Handles at most one pending message for the main window, on every SCANINTERVAL-th call
// (on every call in the first iteration).
void MessageScan();
// Takes back the search's moves (and the predicted move while pondering): the board holds
// the game position.
void getprogramstate();
// Makes them again: the search position as before getprogramstate.
void getsearchstate();
// Installs MessageScan as the search's poll hook, and the panel's best line, node count
// and root move as its display hooks.
void InstallSearchHooks();

// The poll while the program has chosen a book move: the same rules as MessageScan for
// the program's own move (accelerators, Stop, dropped commands). Answers 1 when Stop
// came: the book move is then not played.
int16_t BookMovePoll();
