// The menu bars and the accelerators. Texts are the program's own; after a tab comes
// the key shown right-aligned in the item.
#include "shell/menus.h"

#include "game/scan.h"
#include "game/talk.h"
#include "platform/window.h"
#include "shell/ids.h"
#include "platform/translate.h"

static const MenuItem FileItems[] = {
    {TR_NOOP("&New"), CM_NEWGAME},
    {TR_NOOP("&Restore..."), CM_RESTOREGAME},
    {TR_NOOP("&Save"), CM_SAVEGAME},
    {TR_NOOP("Save &as..."), CM_SAVEGAMEAS},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("&Import PGN..."), CM_IMPORTPGN},
    {TR_NOOP("Export P&GN..."), CM_EXPORTPGN},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("E&xit"), CM_QUIT},
};

// Undo and Redo start greyed and cannot be chosen until they are enabled at run time. The key
// named after a tab is only a label: the keys work through Accelerators below, so a change of key
// has to be made in both places.
static const MenuItem EditItems[] = {
    {TR_NOOP("&Undo\tALT+BkSp"), IDM_UNDO, MF_GRAYED},
    {TR_NOOP("&Redo\tCTRL+BkSp"), IDM_REDO, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("&Arrange"), IDM_MOVEPIECES},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("&Copy Position\tCTRL+C"), IDM_COPYPOSITION},
    {TR_NOOP("Copy &Game"), IDM_COPYGAME},
    {TR_NOOP("&Paste\tCTRL+V"), IDM_PASTE},
};

// LevelMenuItem (shell/levels.cpp) maps a level to one of these ids, so items may change their
// order but must keep their ids. None is checked here; the mark has to be set at run time.
static const MenuItem LevelItems[] = {
    {TR_NOOP("&Easy"), IDM_EASY},
    {TR_NOOP("&Time per move..."), IDM_MOVETIME},
    {TR_NOOP("T&otal Time..."), IDM_TOTALTIME},
    {TR_NOOP("&Matching"), IDM_MATCHING},
    {TR_NOOP("&Infinite"), IDM_INFINITE},
    {TR_NOOP("&Play Search..."), IDM_PLYSEARCH},
    {TR_NOOP("M&ateSearch"), IDM_MATESEARCH},
};

// MF_CHECKED gives only the mark Sound starts with; code that switches the sound must move the
// mark too.
static const MenuItem OptionItems[] = {
    {TR_NOOP("&Demo mode"), IDM_DEMO},
    {TR_NOOP("&Piece Values..."), IDM_PIECEVALUES},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("&Sound"), IDM_SOUND, MF_CHECKED},
};

// One of the three is checked (SetupWindow, by the settings).
static const MenuItem SizeItems[] = {
    {TR_NOOP("&100%"), IDM_SIZE100},
    {TR_NOOP("1&50%"), IDM_SIZE150},
    {TR_NOOP("&200%"), IDM_SIZE200},
};

// An entry that opens a submenu has id 0, MF_POPUP and the submenu's items as its fourth value,
// here SizeItems.
static const MenuItem DisplayItems[] = {
    {TR_NOOP("&Colours..."), IDM_COLORS},
    {TR_NOOP("&Reverse board"), IDM_REVERSEBOARD},
    {TR_NOOP("&Show BestLine"), IDM_BESTLINE, MF_CHECKED},
    {TR_NOOP("Show &Last Move"), IDM_LASTMOVE},
    {TR_NOOP("Board Si&ze"), 0, MF_POPUP, SizeItems},
    {nullptr, 0, MF_SEPARATOR},
    {TR_NOOP("&Move List"), IDM_MOVELIST},
};

static const MenuItem HelpItems[] = {
    {TR_NOOP("Help"), CM_HELP},
    {TR_NOOP("How &To Use Help"), CM_HOWTO},
    {TR_NOOP("&About"), CM_ABOUT},
};

// Pass and Hint have an id and no submenu, so choosing them in the bar sends their command at
// once.
static const MenuItem MainBar[] = {
    {TR_NOOP("&File"), 0, MF_POPUP, FileItems},
    {TR_NOOP("&Edit"), 0, MF_POPUP, EditItems},
    {TR_NOOP("&Level"), 0, MF_POPUP, LevelItems},
    {TR_NOOP("&Options"), 0, MF_POPUP, OptionItems},
    {TR_NOOP("&Display"), 0, MF_POPUP, DisplayItems},
    {TR_NOOP("&Pass"), IDM_PASS},
    {TR_NOOP("H&int"), IDM_HINT},
    {TR_NOOP("&Help"), 0, MF_POPUP | MF_HELP, HelpItems},
};

static const MenuItem ThinkBar[] = {
    {TR_NOOP("&Stop"), IDM_STOP},
};

// The two marks do not exclude each other by themselves: checking one side means unchecking the
// other.
static const MenuItem TurnItems[] = {
    {TR_NOOP("&White"), IDM_WHITETURN, MF_CHECKED},
    {TR_NOOP("&Black"), IDM_BLACKTURN},
};

static const MenuItem EditBar[] = {
    {TR_NOOP("&Done"), EM_DONE},
    {TR_NOOP("&Clear"), EM_CLEAR},
    {TR_NOOP("&Turn"), 0, MF_POPUP, TurnItems},
    {TR_NOOP("C&ancel"), EM_CANCEL},
};

// The spans only refer to the static arrays above, which last as long as the program.
const std::span<const MenuItem> QuendalMenu = MainBar;
const std::span<const MenuItem> QuendalTMenu = ThinkBar;
const std::span<const MenuItem> QuendalEMenu = EditBar;

// With FVIRTKEY the letters are virtual key codes, which equal the capitals; a small 'c' would
// name another key. Alt+F4 sends CM_EXIT, while the File menu's item sends CM_QUIT.
static const ACCEL Accelerators[] = {
    {FVIRTKEY | FALT, VK_BACK, IDM_UNDO},
    {FVIRTKEY | FCONTROL, VK_BACK, IDM_REDO},
    {FVIRTKEY | FCONTROL, 'C', IDM_COPYPOSITION},
    {FVIRTKEY | FCONTROL, 'V', IDM_PASTE},
    {FVIRTKEY | FALT, VK_F4, CM_EXIT},
};

const AcceleratorTable QuendalComs = MakeAccelerators(Accelerators);
