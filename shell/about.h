// The "&About" box and the "How &To Use Help" box: fixed texts and OK.
#pragma once

#include "platform/dialog.h"

extern const DialogTemplate AboutTemplate; // "About"
extern const DialogTemplate HowToTemplate; // "HOWTO"

// Run the boxes modally over `parent`.
void RunAboutDialog(Window* parent);
void RunHowToDialog(Window* parent);
