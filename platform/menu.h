// Menus as data.
//
// A menu bar is a constant table of MenuItem: popups (with their own item table),
// command items and separators, with their initial grayed and checked states. The
// program defines the tables; LoadMenu turns one into a menu that keeps its items'
// states, SetMenu shows it in a window's menu bar (refilling that window's one bar).
// Choosing an item posts WM_COMMAND with its id to the window.
//
//   const MenuItem FileMenu[] = {
//       {"&New", CM_NEWGAME},
//       {"&Undo\tALT+BkSp", IDM_UNDO, MF_GRAYED},  // text after the tab: right-aligned
//       {nullptr, 0, MF_SEPARATOR},
//       {"E&xit", CM_QUIT},
//   };
//   const MenuItem MainBar[] = {{"&File", 0, MF_POPUP, FileMenu}, ...,
//                               {"&Help", 0, MF_POPUP | MF_HELP, HelpMenu}};
//
// The text after a tab is only shown; keys are the accelerator table's (messages.h).
// F10 pressed alone, when the window leaves WM_SYSKEYDOWN to DefWindowProc, opens the
// bar's first popup at its first item.
#pragma once

#include "platform/types.h"

#include <span>

// Item flags (MenuItem::Flags) and the flags of EnableMenuItem / CheckMenuItem.
enum : UINT {
    MF_ENABLED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_UNCHECKED = 0x0000,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
    MF_HELP = 0x4000, // this bar item and the ones after it stand at the right end
    MF_BYCOMMAND = 0x0000,
    MF_BYPOSITION = 0x0400,
};

struct MenuItem {
    constexpr MenuItem(const char* text, UINT id, UINT flags = 0,
                       std::span<const MenuItem> popup = {})
        : Text(text), Id(id), Flags(flags), Popup(popup) {}
    const char* Text;                // with '&' before the mnemonic; null for a separator
    UINT Id;                         // command id (items); unused for popups
    UINT Flags;                      // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_HELP
    std::span<const MenuItem> Popup; // the items of a popup
};

// Makes a menu bar from its table. The menu copies the texts and keeps the states;
// destroy it with DestroyMenu unless it is in a window when the window is destroyed.
HMENU LoadMenu(std::span<const MenuItem> items);
BOOL DestroyMenu(HMENU menu);

// Puts `menu` into the window's menu bar (null: no menu); the previous menu is kept,
// not destroyed. Answers FALSE for a window that cannot have a menu bar.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);

// Enable / gray an item found by command id (MF_BYCOMMAND, in any popup) or by
// position in the bar (MF_BYPOSITION). Answers the previous MF_GRAYED / MF_DISABLED
// state, or -1 when there is no such item. A menu on screen changes at once.
int EnableMenuItem(HMENU menu, UINT idOrPosition, UINT flags);
// Check mark on an item: answers the previous MF_CHECKED state, or -1.
int CheckMenuItem(HMENU menu, UINT idOrPosition, UINT flags);
// The state flags of an item by command id (MF_GRAYED, MF_DISABLED, MF_CHECKED), -1
// when the menu has no such item.
int GetMenuState(HMENU menu, UINT id, UINT flags);
