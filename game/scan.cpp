// The search's poll and the hand-over of a correctly predicted move.
#include "game/scan.h"

#include <chrono>
#include <cstdio>

#include "display/display.h"
#include "engine/board.h"
#include "engine/hooks.h"
#include "game/cycle.h"
#include "game/entry.h"
#include "game/small.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/window.h"

HACCEL hAccel = nullptr;
HMENU MainMenu = nullptr;
HMENU ThinkMenu = nullptr;
int16_t searchstatedepth = 0;
int16_t NoComputerMove = 0;
int16_t MessageToPost = 0;

void getprogramstate() {
    searchstatedepth = Depth;
    while (Depth > 0) {
        Depth--;
        SwapSides();
        Perform(MovTab[Depth], 1);
    }
    Depth--;
    if (Opan) TakeBackMove(&MovTab[-1]);
}

void getsearchstate() {
    if (Opan) MakeMove(&MovTab[Depth + 1]);
    Depth++;
    while (Depth < searchstatedepth) {
        Perform(MovTab[Depth], 0);
        SwapSides();
        Depth++;
    }
}

// The user played the predicted move: the ponder search becomes the program's own.
static void TakeOverPonderSearch() {
    SkipSearch = 0;
    GotValidMove = 0;
    EnterKeyMove();
    StartAnalysis();
    PrintBestMove(MainLine.data(), MainEvalu);
    SetMenu(hWndMain, ThinkMenu);
    SetClassCursor(hWndMain, CursorHand);
    SetCursor(CursorHand);
}

// A press or release of the button, or Enter, while pondering, handled against the game
// position (each may complete the user's move).
static void PonderClick(const MSG& msg) {
    getprogramstate();
    NoComputerMove = 1;
    GotValidMove = 0;
    DispatchMessage(&msg);
    NoComputerMove = 0;
    if (Opan && !MultiMove && GotValidMove) {
        if (EqMove(MovTab[Depth + 1], KeyMove))
            TakeOverPonderSearch();
        else
            SkipSearch = 1;
    }
    getsearchstate();
}

// While the program thinks about its own move: Stop stops it and ends demo play, every
// command is dropped, the rest is handled. Answers whether it was Stop.
static bool OwnMoveMessage(const MSG& msg) {
    if (msg.message == WM_COMMAND) {
        if (LOWORD(msg.wParam) != IDM_STOP) return false;
        AutoPlay = 0;
        return true;
    }
    if (msg.message != WM_SETCURSOR) TranslateMessage(&msg);
    DispatchMessage(&msg);
    return false;
}

static unsigned scanCount = 0;

void MessageScan() {
    // The first iteration lasts only a few dozen moves and treats Stop in its own way, so
    // it looks at every call: a message that arrives during it is seen during it.
    if (++scanCount % SCANINTERVAL != 0 && MaxDepth > 1) return;
    // A close is waiting: the first iteration drops this as it drops Stop, the next stops.
    if (CloseAfterTurn) SkipSearch = 1;
    MSG msg;
    if (!PeekMessage(&msg, hWndMain, 0, 0, PM_REMOVE)) return;

    if (hAccel && TranslateAccelerator(hWndMain, hAccel, &msg)) {
        PostMessage(hWndMain, WM_COMMAND, WPARAM(MessageToPost), 0);
        MessageToPost = 0;
        SkipSearch = 0;
        return;
    }

    if (Analysis) {
        if (OwnMoveMessage(msg)) SkipSearch = 1;
    } else if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP ||
               (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)) {
        PonderClick(msg);
    } else if (msg.message == WM_COMMAND) {
        SkipSearch = 1;
        PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    } else {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// The root move being searched and the best line change far faster than anyone can
// read them, and drawing each text costs more than searching a shallow iteration. So
// each is drawn at most every PANELINTERVAL milliseconds; a text held back is drawn by
// the next one due, or when the search ends. The interval runs on from one search to the
// next, or quick searches in a row (the demo at a low depth) would draw every text twice.
static constexpr auto PANELINTERVAL = std::chrono::milliseconds(40);

struct PANELTEXT {
    std::chrono::steady_clock::time_point shown; // when the field was last drawn
    bool waiting = false;                        // a newer text is held back
};
static PANELTEXT rootText, lineText;
static char rootMoveShown[32];
static LINETYPE lineShown;
static MAXTYPE evaluShown;

static bool Due(PANELTEXT& field) {
    auto now = std::chrono::steady_clock::now();
    if (now - field.shown < PANELINTERVAL) {
        field.waiting = true;
        return false;
    }
    field.shown = now;
    field.waiting = false;
    return true;
}

static void ShowRootMove(const char* text) {
    std::snprintf(rootMoveShown, sizeof rootMoveShown, "%s", text);
    if (Due(rootText)) PrintDepth(rootMoveShown);
}

static void ShowMainLine(const LINETYPE& mainline, MAXTYPE mainevalu) {
    lineShown = mainline;
    evaluShown = mainevalu;
    if (Due(lineText)) PrintBestMove(lineShown.data(), evaluShown);
}

// The search has ended: what was held back, then the node count.
static void ShowSearchEnd(const NODEVAL& nodes, double time) {
    if (rootText.waiting) PrintDepth(rootMoveShown);
    if (lineText.waiting) PrintBestMove(lineShown.data(), evaluShown);
    rootText.waiting = lineText.waiting = false;
    PrintNodes(nodes, time);
}

void InstallSearchHooks() {
    SearchHooks.poll = MessageScan;
    SearchHooks.bestline = ShowMainLine;
    SearchHooks.nodes = ShowSearchEnd;
    SearchHooks.rootmove = ShowRootMove;
}

int16_t BookMovePoll() {
    MSG msg;
    if (!PeekMessage(&msg, hWndMain, 0, 0, PM_REMOVE)) return 0;
    // The program is not searching yet, so undo and redo would act at once: for this
    // poll they defer themselves as during a search, and what they defer is dropped,
    // as the search's next poll would drop it.
    if (hAccel) {
        int16_t thinking = ComputerThinking;
        ComputerThinking = 1;
        BOOL translated = TranslateAccelerator(hWndMain, hAccel, &msg);
        ComputerThinking = thinking;
        if (translated) {
            MessageToPost = 0;
            return 0;
        }
    }
    return OwnMoveMessage(msg) ? 1 : 0;
}
