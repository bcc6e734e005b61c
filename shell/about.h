// The "&About" box and the "How &To Use Help" box: fixed texts and OK.
#pragma once

#include "platform/dialog.h"

// The templates "About" and "HOWTO" in dialog units (constant).
extern const DialogTemplate AboutTemplate;
extern const DialogTemplate HowToTemplate;

// Run the boxes modally over `parent`.
void RunAboutDialog(Window* parent);
void RunHowToDialog(Window* parent);
