// The main window's menu bars and accelerator table, as data.
#pragma once

#include <span>

#include "platform/menu.h"
#include "platform/messages.h"

// "Quendal": the main menu bar (the user's turn and pondering).
extern const std::span<const MenuItem> QuendalMenu;
// "QuendalT": the bar while the computer searches, only "&Stop".
extern const std::span<const MenuItem> QuendalTMenu;
// "QuendalE": the bar of arrange mode.
extern const std::span<const MenuItem> QuendalEMenu;
// "QuendalComs": Alt+Backspace undo, Ctrl+Backspace redo, Alt+F4 the exit command.
extern const AcceleratorTable QuendalComs;
