// How the search reaches the world outside the engine: a small table of functions that
// the program installs (the window's polling and panel, the UCI front end). An entry left
// null does nothing, which is also what every entry does until something is installed.
#pragma once

#include "engine/qdldefs.h"

struct SEARCHHOOKS {
    // After every move the search tried, at every depth: handle at most one pending
    // event; may set or clear SkipSearch and change Analysis/Opan.
    void (*poll)();
    // A new best line was found at the root while the program thinks about its own move.
    void (*bestline)(const LINETYPE& mainline, MAXTYPE mainevalu);
    // The search ended: the nodes counted and the seconds spent after the preparation.
    void (*nodes)(const NODEVAL& nodes, double time);
    // The root move being examined, as the text "%-7d%7s" of the iteration and MoveStr.
    void (*rootmove)(const char* text);
};

// The installed hooks. Written by the program's start-up and by front ends.
extern SEARCHHOOKS SearchHooks;

// Makes every hook do nothing again.
void ResetSearchHooks();
