#include "game/talk.h"

#include <charconv>
#include <cstring>
#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

#include "display/display.h"
#include "display/drag.h"
#include "engine/board.h"
#include "engine/evalu.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"
#include "game/book.h"
#include "game/cycle.h"
#include "game/entry.h"
#include "game/score.h"
#include "game/small.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/translate.h"
#include "platform/window.h"

std::FILE* OutputFile = nullptr;

// Texts of the settings file are read into buffers of this size.
static constexpr int INITEXTSIZE = 81;

// The book reports one thing only: that it found no library file.
static void ReportLibraryMissing(const char*) {
    MessageBox(nullptr, tr(LIBMISSING), tr("Error"), MB_OK | MB_ICONSTOP);
}

void Talk() {
    StartUp();
    NewGame();
}

void StartUp() {
    SRand15(uint32_t(std::time(nullptr)));
    ReadSettings();
    if (!SoundOn && hWndMain)
        CheckMenuItem(GetMenu(hWndMain), IDM_SOUND, MF_BYCOMMAND | MF_UNCHECKED);
    CalcAttackTab();
    MultiMove = 0;
    AutoPlay = 0;
    Turned = 0;
    LibraryReport = ReportLibraryMissing;
    ResetOpening();
    OpenLog();
}

// ---------------------------------------------------------------------------------------
// Settings.
// ---------------------------------------------------------------------------------------
static void ReadColor(const char* key, BYTE color[3]) {
    char text[INITEXTSIZE];
    GetPrivateProfileString(INISECTION, key, "", text, sizeof text, INIFILENAME);
    // As "%ld" reads it, but a number too long for a long is cut to its limit instead of
    // leaving the result undefined.
    char* end;
    long value = std::strtol(text, &end, 10);
    if (end == text) return;
    color[0] = BYTE(value & 0xFF);
    color[1] = BYTE((value >> 8) & 0xFF);
    color[2] = BYTE((value >> 16) & 0xFF);
}

// The level's time at its default, for a file without one or with one no level can have.
static constexpr double DEFAULTAVERAGETIME = 5.0;

// The number at the start of text, read the same whatever the process's locale (the
// file always has a decimal point). A time the level dialogs would not take (not a
// number, not positive, too long) gives the default: it would make every time budget
// meaningless.
static double ReadTime(const char* text) {
    while (*text == ' ' || *text == '\t') text++;
    if (*text == '+') text++;
    double read;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), read);
    bool usable = error == std::errc() && read > 0 && read <= MAXAVERAGETIME;
    return usable ? read : DEFAULTAVERAGETIME;
}

static long ColorValue(const BYTE color[3]) {
    return long(color[0]) + 256L * color[1] + 65536L * color[2];
}

void ReadSettings() {
    int level = GetPrivateProfileInt(INISECTION, "Level", easygame, INIFILENAME);
    Level = level >= normal && level <= matching ? LEVELTYPE(level) : easygame;

    char text[INITEXTSIZE];
    GetPrivateProfileString(INISECTION, "AverageTime", "5.0", text, sizeof text, INIFILENAME);
    AverageTime = text[0] ? ReadTime(text) : DEFAULTAVERAGETIME;

    ReadColor("WhiteSquare", WhiteSquareColors);
    ReadColor("BlackSquare", BlackSquareColors);

    // The search goes at most 23 plies deep and needs at least one.
    int maxlevel = GetPrivateProfileInt(INISECTION, "MaxLevel", MAXPLY, INIFILENAME);
    MaxLevel = uint8_t(maxlevel > MAXPLY || maxlevel < 1 ? MAXPLY : maxlevel);

    SoundOn = GetPrivateProfileInt(INISECTION, "SoundOn", 1, INIFILENAME) != 0;
    // Switches added later: a file without them reads as before they existed.
    ShowLastMove = GetPrivateProfileInt(INISECTION, "ShowLastMove", 0, INIFILENAME) != 0;
    DragAndRelease = GetPrivateProfileInt(INISECTION, "DragRelease", 1, INIFILENAME) != 0;
    int scale = GetPrivateProfileInt(INISECTION, "BoardScale", 100, INIFILENAME);
    BoardScale = int16_t(scale == 150 || scale == 200 ? scale : 100);
}

static void WriteSetting(const char* key, const char* value) {
    WritePrivateProfileString(INISECTION, key, value, INIFILENAME);
}

static void WriteNumber(const char* key, long value) {
    std::snprintf(buf, BUFSIZE, "%ld", value);
    WriteSetting(key, buf);
}

void WriteSettings() {
    WriteNumber("WhiteSquare", ColorValue(WhiteSquareColors));
    WriteNumber("BlackSquare", ColorValue(BlackSquareColors));
    WriteNumber("Level", Level);
    // Six decimals with a point whatever the locale, as "%lf" in the C locale: 5.000000.
    // (A time too long for the buffer cannot be meant; the default goes in instead.)
    auto [end, error] =
        std::to_chars(buf, buf + BUFSIZE - 1, AverageTime, std::chars_format::fixed, 6);
    if (error == std::errc())
        *end = 0;
    else
        std::snprintf(buf, BUFSIZE, "5.000000");
    WriteSetting("AverageTime", buf);
    WriteNumber("MaxLevel", MaxLevel);
    WriteNumber("SoundOn", SoundOn);
    WriteNumber("ShowLastMove", ShowLastMove);
    WriteNumber("DragRelease", DragAndRelease);
    WriteNumber("BoardScale", BoardScale);
}

// ---------------------------------------------------------------------------------------
// The log.
// ---------------------------------------------------------------------------------------
std::string LogDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/quendal";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/state/quendal";
}

// Every missing directory of the path, private to the user as state directories are.
static void MakeDirectories(const std::string& dir) {
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        mkdir(dir.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

bool OpenLog() {
    if (OutputFile) std::fclose(OutputFile);
    const std::string dir = LogDirectory(), path = dir + "/" + LOGFILENAME;
    // The directories are made only when missing: trying each costs a system call per level.
    OutputFile = std::fopen(path.c_str(), "w");
    if (!OutputFile) {
        MakeDirectories(dir);
        OutputFile = std::fopen(path.c_str(), "w");
    }
    if (!OutputFile) {
        MessageBox(nullptr, tr("Unable to open log file.\nLogging disabled"), tr("Quendal"),
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::fputs("\n", OutputFile);
    std::fflush(OutputFile);
    std::fputs("            QUENDAL\n", OutputFile);
    std::fputs("            ================================\n", OutputFile);
    std::fputs("\n", OutputFile);
    std::fflush(OutputFile);
    return true;
}

// ---------------------------------------------------------------------------------------
// Games.
// ---------------------------------------------------------------------------------------
void ClearPVTable() {
    for (int color = white; color <= black; color++)
        for (int piece = king; piece <= pawn; piece++)
            for (int square = 0; square < BOARDSIZE; square++) PVTable[color][piece][square] = 0;
}

void ResetGameGlobals() {
    ResetGameCoreGlobals();
    ResetDisplayGlobals();
    InitChessTime();
    Running = 0;
    RunColor = white;
    Opan = 0;
    AutoPlay = 0;
    InLibrary = 0;
    GotValidMove = 0;
    NoComputerMove = 0;
    MessageToPost = 0;
    GameOver = 0;
    EndGameMessage[0] = 0;
    DemoGames = 0;
    CloseAfterTurn = 0;
    Colon = 1;
}

void ResetGame() {
    SetUpStartingPieces();
    Running = 0;
    Player = white;
    ClearDisplay();
    InitDisplay();
    ColorToPlay(white);
    Opponent = black;
}

void NewGame() {
    InLibrary = 0;
    SingleStep = 0;
    GameOver = 0;
    ResetGame();
    PrintCurLevel();
    ResetMoves();
    UseLib = Openings && Openings[0] ? 200 : 0;
    // The start marker of a game from the starting position: the book needs it.
    MovTab[-1].content = king;
    InitChessTime();
    ProgramColor = white;
    MoveNo = 0;
    ClearHint();
    ClearPVTable();
    InitNode(&Nodes);
    ChessClock.totaltime = 0.0;
    ScoreStart();
}

void ResetNewPos() {
    ResetMoves();
    CalcPieceTab();
    UseLib = 0;
    // The clocks stop; so does their display, or it would go on counting a stopped clock.
    if (Running) KillTimer(hWndMain, CLOCKTIMER);
    Running = 0;
    ClearHint();
    SetLastMove(ZeroMove);
    ScoreStart();
}

// The piece lists stay as the moves left them: a take-back of a capture finds the piece
// it puts back where the capture left it.
void ResetReadPos() {
    UseLib = 0;
    if (Running) KillTimer(hWndMain, CLOCKTIMER);
    Running = 0;
    ClearHint();
    SetLastMove(Score.played ? MovTab[-1] : ZeroMove);
}

// Undo and Redo forget the hint before the move is shown: its value is the program's
// view of the position before, and the comment on the new position would announce a
// mate, or a resignation of the user, from it.
// Only moves of the game are taken back: below its first one the record may hold the
// entries that carry a pasted position's castling rights and en passant square.
static bool CanUndo() {
    return MovTab[Depth].movpiece != empty && Score.played > 0;
}

bool Undo() {
    if (!CanUndo()) return false;
    ClearHint();
    ScoreUndo();
    RemoveMove(&MovTab[Depth]);
    ClearBestLine();
    ColorToPlay(Player);
    return CanUndo();
}

bool Redo() {
    if (Depth >= -1) return false;
    ClearHint();
    ScoreRedo(MovTab[Depth + 1]);
    EnterMove(&MovTab[Depth + 1]);
    ClearBestLine();
    ColorToPlay(Player);
    return Depth < -1;
}

void QuitProgram() {
    WriteSettings();
    if (OutputFile) {
        std::fclose(OutputFile);
        OutputFile = nullptr;
    }
}
