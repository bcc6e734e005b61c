// The application object and the main window: construction, resources, painting,
// closing and the response table.
#include "game/score.h"
#include "shell/movelist.h"
#include "shell/quendal.h"

#include "display/display.h"
#include "display/layout.h"
#include "game/cycle.h"
#include "game/scan.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "shell/ids.h"
#include "shell/menus.h"

TURNTYPE WhoseTurn = 0;

void ResetShellGlobals() {
    ResetGameGlobals();
    WhoseTurn = 0;
}

// ---------------------------------------------------------------------------------------
// The application.
// ---------------------------------------------------------------------------------------
TQdl::TQdl(const char* name, int argc, char** argv) : Application(name, argc, argv) {}

void TQdl::InitInstance() {
    AcceleratorTable = &QuendalComs;
    hAccel = AcceleratorTable;
    Application::InitInstance();
    if (!StartFile.empty() && MainWindow && IsWindow(MainWindow))
        static_cast<TQdlWindow*>(MainWindow)->Files.Open(StartFile.c_str());
}

void TQdl::InitMainWindow() {
    MainWindow = new TQdlWindow(nullptr, MAINTITLE);
}

// ---------------------------------------------------------------------------------------
// The main window.
// ---------------------------------------------------------------------------------------
TQdlWindow::TQdlWindow(Window* parent, const char* title) : TBoardWindow(parent, title) {
    Arrange.CreateEditBar();
    SoundOn = 1;
    Attr.Menu = LoadMenu(QuendalMenu);
    WhoseTurn = 0;
    ComputerColor = black;
    Editing = 0;
    BindResponses();
}

// The frame frees the bitmaps, brushes and the panel.
TQdlWindow::~TQdlWindow() {
    // The bar's menu would go with the window; all three are this window's to free.
    if (IsCreated()) SetMenu(HWindow(), nullptr);
    if (IsCreated()) KillTimer(HWindow(), CLOCKTIMER);
    if (hMenu)
        DestroyMenu(hMenu);
    else if (Attr.Menu)
        DestroyMenu(Attr.Menu);
    if (hThinkMenu) DestroyMenu(hThinkMenu);
    if (hEditMenu) DestroyMenu(hEditMenu);
    if (MainMenu == hMenu) MainMenu = nullptr;
    if (ThinkMenu == hThinkMenu) ThinkMenu = nullptr;
    if (ScoreHook == FollowMoveList) ScoreHook = nullptr;
}

void TQdlWindow::BindResponses() {
    OnMessage(WM_LBUTTONDOWN, &TQdlWindow::WMLButtonDown);
    OnMessage(WM_LBUTTONUP, &TQdlWindow::WMLButtonUp);
    OnMessage(WM_CHAR, &TQdlWindow::WMChar);
    OnMessage(WM_KEYDOWN, &TQdlWindow::WMKeyDown);
    OnMessage(WM_MOUSEMOVE, &TQdlWindow::WMMouseMove);
    OnMessage(WM_TIMER, &TQdlWindow::WMTimer);

    OnCommand(CM_NEWGAME, &TQdlWindow::CMNewGame);
    OnCommand(CM_RESTOREGAME, &TQdlWindow::CMRestoreGame);
    OnCommand(CM_SAVEGAME, &TQdlWindow::CMSaveGame);
    OnCommand(CM_SAVEGAMEAS, &TQdlWindow::CMSaveGameAs);
    OnCommand(CM_IMPORTPGN, &TQdlWindow::CMImportPgn);
    OnCommand(CM_EXPORTPGN, &TQdlWindow::CMExportPgn);
    OnCommand(CM_QUIT, &TQdlWindow::Exit);
    OnCommand(IDM_UNDO, &TQdlWindow::UndoMove);
    OnCommand(IDM_REDO, &TQdlWindow::RedoUndo);
    OnCommand(IDM_MOVEPIECES, &TQdlWindow::IDMMovePieces);
    OnCommand(IDM_COPYPOSITION, &TQdlWindow::IDMCopyPosition);
    OnCommand(IDM_COPYGAME, &TQdlWindow::IDMCopyGame);
    OnCommand(IDM_PASTE, &TQdlWindow::IDMPaste);
    OnCommand(IDM_EASY, &TQdlWindow::IDMEasy);
    OnCommand(IDM_MOVETIME, &TQdlWindow::IDMMoveTime);
    OnCommand(IDM_TOTALTIME, &TQdlWindow::IDMTotalTime);
    OnCommand(IDM_MATCHING, &TQdlWindow::IDMMatching);
    OnCommand(IDM_INFINITE, &TQdlWindow::IDMInfiniteSearch);
    OnCommand(IDM_PLYSEARCH, &TQdlWindow::IDMPlySearch);
    OnCommand(IDM_MATESEARCH, &TQdlWindow::IDMMateSearch);
    OnCommand(IDM_DEMO, &TQdlWindow::IDMDemo);
    OnCommand(IDM_PIECEVALUES, &TQdlWindow::IDMPieceValues);
    OnCommand(IDM_SOUND, &TQdlWindow::IDMSound);
    OnCommand(IDM_COLORS, &TQdlWindow::IDMColors);
    OnCommand(IDM_REVERSEBOARD, &TQdlWindow::IDMReverseBoard);
    OnCommand(IDM_BESTLINE, &TQdlWindow::IDMBestLine);
    OnCommand(IDM_LASTMOVE, &TQdlWindow::IDMLastMove);
    OnCommand(IDM_MOVELIST, &TQdlWindow::IDMMoveList);
    OnCommand(IDM_SIZE100, &TQdlWindow::IDMBoardSize);
    OnCommand(IDM_SIZE150, &TQdlWindow::IDMBoardSize);
    OnCommand(IDM_SIZE200, &TQdlWindow::IDMBoardSize);
    OnCommand(IDM_PASS, &TQdlWindow::IDMPass);
    OnCommand(IDM_HINT, &TQdlWindow::IDMHint);
    OnCommand(CM_HELP, &TQdlWindow::Help);
    OnCommand(CM_HOWTO, &TQdlWindow::HowTo);
    OnCommand(CM_ABOUT, &TQdlWindow::About);

    OnCommand(EM_DONE, &TQdlWindow::EMDone);
    OnCommand(EM_CLEAR, &TQdlWindow::EMClear);
    OnCommand(EM_CANCEL, &TQdlWindow::EMCancel);
    OnCommand(IDM_WHITETURN, &TQdlWindow::IDMWhiteTurn);
    OnCommand(IDM_BLACKTURN, &TQdlWindow::IDMBlackTurn);

    // EM_ERROR is the frame's binding, which reaches EMError here.
    OnCommand(IDM_MOUSEDRAG, &TQdlWindow::IDMMouseDrag);
    OnCommand(IDM_MOUSESELECT, &TQdlWindow::IDMMouseSelect);
    OnCommand(IDM_AUTOPLAY, &TQdlWindow::IDMAutoPlay);
}

void TQdlWindow::SetupWindow() {
    TBoardWindow::SetupWindow();
    hMenu = MainMenu = GetMenu(HWindow());
    hThinkMenu = ThinkMenu = LoadMenu(QuendalTMenu);
    hEditMenu = LoadMenu(QuendalEMenu);
    hAccel = &QuendalComs;
    InstallSearchHooks();
    ScoreHook = FollowMoveList;
    Talk();
    CheckLevelMenu(Level);
    CheckMenuItem(hMenu, IDM_LASTMOVE, MF_BYCOMMAND | (ShowLastMove ? MF_CHECKED : MF_UNCHECKED));
    ApplyBoardScale(BoardScale);
    // The settings file may have changed the square colours.
    MakeSquareBrushes();
    Input.Dragging = 1;
}

// While the computer's turn runs (its search, a book move, pondering or the demo) the
// window does not close at once: the close is remembered and done when the turn is over,
// and Stop is posted so that the turn ends soon. A posted exit command alone would be
// dropped by the computer's own search like any command, and so would a Stop in its first
// iteration; the remembered close keeps stopping the search, and no pondering follows.
// A hint's search runs outside a turn and lasts one ply: the close is asked again after
// it. AutoPlay alone (a game restored from demo mode, before its turn) runs nothing that
// a close would have to wait for.
BOOL TQdlWindow::CanClose() {
    if (WhoseTurn) {
        CloseAfterTurn = 1;
        PostMessage(HWindow(), WM_COMMAND, IDM_STOP, 0);
        return FALSE;
    }
    if (ComputerThinking) {
        PostMessage(HWindow(), WM_CLOSE, 0, 0);
        return FALSE;
    }
    QuitProgram();
    return TRUE;
}

void TQdlWindow::WMTimer(MSG&) {
    DisplayTime();
}
