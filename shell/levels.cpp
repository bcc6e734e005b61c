#include "shell/levels.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "display/display.h"
#include "game/timelib.h"
#include "platform/translate.h"
#include "shell/ids.h"
#include "shell/inputdlg.h"
#include "shell/quendal.h"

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

// The item of each level, by LEVELTYPE.
static constexpr unsigned LevelItem[] = {
    IDM_MOVETIME,   // normal
    IDM_TOTALTIME,  // fullgametime
    IDM_EASY,       // easygame
    IDM_INFINITE,   // infinite
    IDM_PLYSEARCH,  // plysearch
    IDM_MATESEARCH, // matesearch
    IDM_MATCHING,   // matching
};

unsigned LevelMenuItem(LEVELTYPE level) {
    return level >= normal && level <= matching ? LevelItem[level] : IDM_EASY;
}

// Moves the check mark to the item of `level` when it is not Level already; the attack
// frames of the easy level go when it is left.
static void ChangeLevel(TQdlWindow& window, LEVELTYPE level) {
    if (Level == level) return;
    if (Level == easygame) HideAttacks();
    window.UnCheckLevelMenu(Level);
    window.CheckLevelMenu(level);
    Level = level;
}

static void ChooseEasy(TQdlWindow& window) {
    ChangeLevel(window, easygame);
    AverageTime = 5.0;
    MaxLevel = MAXPLY;
    PrintCurLevel();
    UpdateBoard(); // the attack frames
}

// The time levels: seconds per move (normal) or the game's time (fullgametime, read as
// minutes by the clocks).
static void AskForTime(TQdlWindow& window, const char* title, const char* prompt, LEVELTYPE level) {
    char* text = new char[INPUTBUFSIZE];
    FormatFixed(text, INPUTBUFSIZE, "%.2f", AverageTime);
    TInputDialog dialog(&window, tr(title), tr(prompt), text, INPUTLENGTH);
    if (dialog.Execute() == IDOK) {
        const double value = ReadTimeText(text);
        if (value <= 0 || value > MAXAVERAGETIME) {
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

static void AskForPlies(TQdlWindow& window) {
    char* text = new char[INPUTBUFSIZE];
    FormatFixed(text, INPUTBUFSIZE, "%d", int(MaxLevel));
    TInputDialog dialog(&window, tr("Set ply depth"), tr("Number of plys:"), text, INPUTLENGTH);
    if (dialog.Execute() == IDOK) {
        const int plies = ReadPlyText(text);
        if (plies <= 0) {
            Error(tr(INVALIDTIME));
        } else {
            ChangeLevel(window, plysearch);
            MaxLevel = uint8_t(plies > MAXPLY ? MAXPLY : plies);
            PrintCurLevel();
        }
    }
    delete[] text;
}

void ChooseLevel(TQdlWindow& window, LEVELTYPE level) {
    switch (level) {
        case easygame: ChooseEasy(window); return;
        case normal:
            AskForTime(window, TR_NOOP("Set Seconds per Move"), TR_NOOP("Seconds Per Move:"),
                       normal);
            return;
        case fullgametime:
            AskForTime(window, TR_NOOP("Set Seconds per Game"), TR_NOOP("Seconds Per Game:"),
                       fullgametime);
            return;
        case plysearch: AskForPlies(window); return;
        default: break;
    }
    ChangeLevel(window, level);
    if (level == infinite) MaxLevel = MAXPLY;
    PrintCurLevel();
}
