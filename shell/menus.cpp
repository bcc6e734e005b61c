// The menu bars and the accelerators. Texts are the program's own; after a tab comes
// the key shown right-aligned in the item.
#include "shell/menus.h"

#include "game/scan.h"
#include "game/talk.h"
#include "platform/window.h"
#include "shell/ids.h"

static const MenuItem FileItems[] = {
    {"&New", CM_NEWGAME},           {"&Restore...", CM_RESTOREGAME}, {"&Save", CM_SAVEGAME},
    {"Save &as...", CM_SAVEGAMEAS}, {nullptr, 0, MF_SEPARATOR},      {"E&xit", CM_QUIT},
};

static const MenuItem EditItems[] = {
    {"&Undo\tALT+BkSp", IDM_UNDO, MF_GRAYED},
    {"&Redo\tCTRL+BkSp", IDM_REDO, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {"&Arrange", IDM_MOVEPIECES},
};

static const MenuItem LevelItems[] = {
    {"&Easy", IDM_EASY},
    {"&Time per move...", IDM_MOVETIME},
    {"T&otal Time...", IDM_TOTALTIME},
    {"&Matching", IDM_MATCHING},
    {"&Infinite", IDM_INFINITE},
    {"&Play Search...", IDM_PLYSEARCH},
    {"M&ateSearch", IDM_MATESEARCH},
};

static const MenuItem OptionItems[] = {
    {"&Demo mode", IDM_DEMO},
    {"&Piece Values...", IDM_PIECEVALUES},
    {nullptr, 0, MF_SEPARATOR},
    {"&Sound", IDM_SOUND, MF_CHECKED},
};

static const MenuItem DisplayItems[] = {
    {"&Colours...", IDM_COLORS},
    {"&Reverse board", IDM_REVERSEBOARD},
    {"&Show BestLine", IDM_BESTLINE, MF_CHECKED},
    {"Show &Last Move", IDM_LASTMOVE},
};

static const MenuItem HelpItems[] = {
    {"Help", CM_HELP},
    {"How &To Use Help", CM_HOWTO},
    {"&About", CM_ABOUT},
};

static const MenuItem MainBar[] = {
    {"&File", 0, MF_POPUP, FileItems},
    {"&Edit", 0, MF_POPUP, EditItems},
    {"&Level", 0, MF_POPUP, LevelItems},
    {"&Options", 0, MF_POPUP, OptionItems},
    {"&Display", 0, MF_POPUP, DisplayItems},
    {"&Pass", IDM_PASS},
    {"H&int", IDM_HINT},
    {"&Help", 0, MF_POPUP | MF_HELP, HelpItems},
};

static const MenuItem ThinkBar[] = {
    {"&Stop", IDM_STOP},
};

static const MenuItem TurnItems[] = {
    {"&White", IDM_WHITETURN, MF_CHECKED},
    {"&Black", IDM_BLACKTURN},
};

static const MenuItem EditBar[] = {
    {"&Done", EM_DONE},
    {"&Clear", EM_CLEAR},
    {"&Turn", 0, MF_POPUP, TurnItems},
    {"C&ancel", EM_CANCEL},
};

const std::span<const MenuItem> QuendalMenu = MainBar;
const std::span<const MenuItem> QuendalTMenu = ThinkBar;
const std::span<const MenuItem> QuendalEMenu = EditBar;

static const ACCEL Accelerators[] = {
    {FVIRTKEY | FALT, VK_BACK, IDM_UNDO},
    {FVIRTKEY | FCONTROL, VK_BACK, IDM_REDO},
    {FVIRTKEY | FALT, VK_F4, CM_EXIT},
};

const AcceleratorTable QuendalComs = MakeAccelerators(Accelerators);
