// The menu commands of the main window that are not the game record's: saving and
// restoring, the levels with their input dialogs, demo mode, sound, board orientation,
// the best line, "&Pass", "H&int" and the two boxes of "&Help".
#include "shell/commands.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "display/display.h"
#include "display/drag.h"
#include "game/cycle.h"
#include "game/entry.h"
#include "game/saverest.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/about.h"
#include "shell/filedlg.h"
#include "shell/ids.h"
#include "shell/inputdlg.h"
#include "shell/quendal.h"

static_assert(TQdlWindow::FILENAMESIZE == FILEDLGPATHSIZE);

// The pattern the file dialogs start with.
static constexpr char GAMEPATTERN[] = "*.CHS";
// The input dialog's text: 40 characters are kept, 18 may be typed.
static constexpr int INPUTBUFSIZE = 40;
static constexpr int INPUTLENGTH = 19;
static constexpr char INVALIDTIME[] = "Invalid time.  No change made.";

static const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

double ReadTimeText(const char* text) {
    const char* p = SkipBlanks(text);
    if (*p == '+') ++p;
    double value = 0;
    const char* end = p + std::strlen(p);
    // from_chars reads in the C locale whatever the process's locale is.
    if (std::from_chars(p, end, value).ec != std::errc()) return 0;
    return std::isfinite(value) ? value : 0;
}

int ReadPlyText(const char* text) {
    const char* p = SkipBlanks(text);
    if (*p == '+') ++p;
    long value = 0;
    auto [rest, ec] = std::from_chars(p, p + std::strlen(p), value);
    if (ec == std::errc::result_out_of_range) return *p == '-' ? INT_MIN : INT_MAX;
    if (ec != std::errc()) return 0;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

void PutDownPickedPiece(TQdlWindow* window) {
    if (!window->GotStartSquare) return;
    window->GotStartSquare = 0;
    if (window->Dragging) DragEnd(TRUE);
    DrawNormalBitmap(window->MoveStartSquare);
}

static void EnableItem(HMENU menu, unsigned id, bool enable) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

// A move entered after some undos drops the moves that were taken back: "&Redo" is
// enabled only when it can act.
void GreyRedoWhenNothingLeft(TQdlWindow* window) {
    if (Depth >= -1) EnableItem(window->hMenu, IDM_REDO, false);
}

static void CheckItem(HMENU menu, unsigned id, bool check) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED));
}

// ---------------------------------------------------------------------------------------
// "&File".
// ---------------------------------------------------------------------------------------
// The game, its record and the file name change only when the file was loaded: a file
// that is refused or missing leaves everything as it was, so a later "&Save" cannot
// write under the refused name.
void TQdlWindow::CMRestoreGame(MSG&) {
    char name[FILENAMESIZE];
    std::strcpy(name, GAMEPATTERN);
    if (!RunFileOpenDialog(this, name)) return;
    PutDownPickedPiece(this);
    const LEVELTYPE oldLevel = Level;
    if (!LoadBoard(name)) return;
    NewGame = 0;
    std::strcpy(FileName, name);
    KillTimer(HWindow(), CLOCKTIMER);
    CurPlayer = Player;
    ComputerColor = Opponent;
    EnableItem(hMenu, IDM_REDO, false);
    EnableItem(hMenu, IDM_UNDO, false);
    if (Level != oldLevel) {
        UnCheckLevelMenu(oldLevel);
        CheckLevelMenu(Level);
    }
}

void TQdlWindow::CMSaveGame(MSG& msg) {
    if (NewGame) {
        CMSaveGameAs(msg);
        return;
    }
    SaveGame(FileName);
}

// The name chosen becomes the game's only once the game was written under it.
void TQdlWindow::CMSaveGameAs(MSG&) {
    char name[FILENAMESIZE];
    std::strcpy(name, GAMEPATTERN);
    if (!RunFileSaveDialog(this, name)) return;
    if (!::SaveBoard(name)) {
        Error(tr("Error during Save"));
        return;
    }
    NewGame = 0;
    std::strcpy(FileName, name);
}

// ---------------------------------------------------------------------------------------
// "&Level".
// ---------------------------------------------------------------------------------------
// Moves the check mark to the item of `level` when it is not Level already; the attack
// frames of the easy level go when it is left.
static void ChangeLevel(TQdlWindow* window, LEVELTYPE level) {
    if (Level == level) return;
    if (Level == easygame) HideAttacks();
    window->UnCheckLevelMenu(Level);
    window->CheckLevelMenu(level);
    Level = level;
}

void TQdlWindow::IDMEasy(MSG&) {
    ChangeLevel(this, easygame);
    AverageTime = 5.0;
    MaxLevel = MAXPLY;
    PrintCurLevel();
    UpdateBoard(); // the attack frames
}

// The time levels: seconds per move (normal) or the game's time (fullgametime, read as
// minutes by the clocks).
static void AskForTime(TQdlWindow* window, const char* title, const char* prompt, LEVELTYPE level) {
    char* text = new char[INPUTBUFSIZE];
    FormatFixed(text, INPUTBUFSIZE, "%.2f", AverageTime);
    TInputDialog dialog(window, tr(title), tr(prompt), text, INPUTLENGTH);
    if (dialog.Execute() == IDOK) {
        const double value = ReadTimeText(text);
        if (value <= 0) {
            Error(tr(INVALIDTIME));
        } else {
            ChangeLevel(window, level);
            AverageTime = value;
            PrintCurLevel();
            ChessTime[white].totaltime = ChessTime[black].totaltime = (MoveNo / 2) * AverageTime;
            MaxLevel = MAXPLY;
        }
    }
    delete[] text;
}

void TQdlWindow::IDMMoveTime(MSG&) {
    AskForTime(this, "Set Seconds per Move", "Seconds Per Move:", normal);
}

void TQdlWindow::IDMTotalTime(MSG&) {
    AskForTime(this, "Set Seconds per Game", "Seconds Per Game:", fullgametime);
}

void TQdlWindow::IDMMatching(MSG&) {
    ChangeLevel(this, matching);
    PrintCurLevel();
}

void TQdlWindow::IDMInfiniteSearch(MSG&) {
    ChangeLevel(this, infinite);
    MaxLevel = MAXPLY;
    PrintCurLevel();
}

void TQdlWindow::IDMPlySearch(MSG&) {
    char* text = new char[INPUTBUFSIZE];
    FormatFixed(text, INPUTBUFSIZE, "%d", int(MaxLevel));
    TInputDialog dialog(this, tr("Set ply depth"), tr("Number of plys:"), text, INPUTLENGTH);
    if (dialog.Execute() == IDOK) {
        const int plies = ReadPlyText(text);
        if (plies <= 0) {
            Error(tr(INVALIDTIME));
        } else {
            ChangeLevel(this, plysearch);
            MaxLevel = uint8_t(plies > MAXPLY ? MAXPLY : plies);
            PrintCurLevel();
        }
    }
    delete[] text;
}

// The computer moves for the side to move and the user takes the other side (from the
// start of the turn, so that he may move while the computer ponders). When the computer
// found nothing to play (the mate search without a mate) the user keeps the side to move
// instead of waiting for a move that does not come.
static void ComputerMovesForTheSideToMove(TQdlWindow* window) {
    PutDownPickedPiece(window);
    window->CurPlayer = Opponent;
    ComputerColor = Player;
    window->ComputersTurn();
    window->CurPlayer = Player;
    ComputerColor = Opponent;
    GreyRedoWhenNothingLeft(window);
}

// The computer looks for a mate for the side to move and plays it; the user then plays
// the other side, as after "&Pass", so that the turn the computer hands back is his.
void TQdlWindow::IDMMateSearch(MSG&) {
    ChangeLevel(this, matesearch);
    PrintCurLevel();
    ComputerMovesForTheSideToMove(this);
}

// ---------------------------------------------------------------------------------------
// "&Options", "&Display".
// ---------------------------------------------------------------------------------------
// The demo plays inside ComputersTurn until Stop; the easy level (whose frames mark the
// user's pieces) is put aside meanwhile. Afterwards the user plays the side to move.
void TQdlWindow::IDMDemo(MSG&) {
    PutDownPickedPiece(this);
    const bool easy = Level == easygame;
    if (easy) {
        Level = normal;
        HideAttacks();
    }
    AutoPlay = 1;
    ComputersTurn();
    GreyRedoWhenNothingLeft(this);
    if (easy) {
        Level = easygame;
        UpdateBoard();
    }
    CurPlayer = Player;
    ComputerColor = Opponent;
    PrintCurLevel();
}

void TQdlWindow::IDMSound(MSG&) {
    SoundOn = !SoundOn;
    CheckItem(hMenu, IDM_SOUND, SoundOn);
}

void TQdlWindow::IDMReverseBoard(MSG&) {
    PutDownPickedPiece(this);
    Turned = !Turned;
    PrintBoard();
}

void TQdlWindow::IDMBestLine(MSG&) {
    ShowBestLine = !ShowBestLine;
    CheckItem(hMenu, IDM_BESTLINE, ShowBestLine);
    if (!ShowBestLine) ClearBestLine();
}

// ---------------------------------------------------------------------------------------
// Items of the bar.
// ---------------------------------------------------------------------------------------
// The user takes the side not to move; the computer moves for the side he had.
void TQdlWindow::IDMPass(MSG&) {
    PutDownPickedPiece(this);
    if (Level == easygame) HideAttacks();
    ComputerMovesForTheSideToMove(this);
}

// Finding the hint aligns the record on the current move, as a move does.
void TQdlWindow::IDMHint(MSG&) {
    PutDownPickedPiece(this);
    FindHintMove();
    GreyRedoWhenNothingLeft(this);
    ShowHint();
}

// ---------------------------------------------------------------------------------------
// "&Help".
// ---------------------------------------------------------------------------------------
void TQdlWindow::HowTo(MSG&) {
    RunHowToDialog(this);
}

void TQdlWindow::About(MSG&) {
    RunAboutDialog(this);
}
