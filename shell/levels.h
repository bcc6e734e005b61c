// The "&Level" menu: what choosing each level does, the time and depth levels asking for
// their value first, and which item carries a level's check mark. The reading of the
// typed values is kept apart so that its rules can be checked on their own.
#pragma once

#include "engine/qdldefs.h"

class TQdlWindow;

// The seconds (or minutes) typed for a time level: the number at the start of the text
// (blanks before it allowed, anything after it ignored), 0 when there is none. Only a
// finite number counts: "inf" and "nan" give 0, so that they are refused as well.
double ReadTimeText(const char* text);
// The plies typed for the depth level: the whole number at the start of the text, 0
// when there is none; a number too large for an int gives INT_MAX.
int ReadPlyText(const char* text);

// The menu item of a level (the easy level's for a value that is none).
unsigned LevelMenuItem(LEVELTYPE level);

// The command of the level's item: the check mark moves to it and the panel shows it.
// The time and depth levels ask for their value (at most 18 characters typed) and change
// nothing when it is refused or the dialog cancelled; a time is refused when ReadTimeText
// gives 0 or more than MAXAVERAGETIME (game/timelib.h). The mate search's move is the
// caller's to start.
void ChooseLevel(TQdlWindow& window, LEVELTYPE level);
