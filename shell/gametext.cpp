#include "shell/gametext.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

#include "display/display.h"
#include "game/entry.h"
#include "game/pgn.h"
#include "game/position.h"
#include "game/score.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/clipboard.h"
#include "platform/menu.h"
#include "platform/safewrite.h"
#include "platform/translate.h"
#include "shell/filedlg.h"
#include "shell/ids.h"
#include "shell/quendal.h"

// The pattern the file dialogs start with.
static constexpr char PGNPATTERN[] = "*.pgn";

// The user's login name, for the side he played.
static std::string UserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    const char* name = std::getenv("USER");
    return name && *name ? name : "?";
}

static std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "?";
    return name;
}

std::string TGameText::GamePgn() const {
    PGNTAGS tags;
    tags.site = HostName();
    char date[16];
    std::tm day{};
    if (localtime_r(&Score.started, &day) && std::strftime(date, sizeof date, "%Y.%m.%d", &day))
        tags.date = date;
    const COLORTYPE user = ComputerColor == white ? black : white;
    tags.white = UserPlayed(white, user) ? UserName() : "Quendal";
    tags.black = UserPlayed(black, user) ? UserName() : "Quendal";
    return WritePgn(tags, GameOver != 0);
}

// A text to show in a message: the reason in the user's language with its detail.
static void Refuse(const char* what, const PGNERROR& error) {
    char reason[BUFSIZE], text[BUFSIZE];
    std::snprintf(reason, sizeof reason, tr(error.reason.c_str()), error.detail.c_str());
    std::snprintf(text, sizeof text, tr(what), reason);
    Error(text);
}

// What every read game or position shares: a new start for the board, the panel, the
// clocks and the menus; the user plays the side to move. A game read with its moves is
// commented as after a move, so one that is over ends as at the end of play; a position
// is taken as arrange mode's "&Done" takes it.
// The clocks are set as a change of level sets them, to the level's time for the moves
// already played: the time budget reads them against MoveNo, and clocks of another game,
// or none at all at move 40, would give the computer minutes a move, or nothing. A game's
// time (AverageTime in minutes) is not used up by moves played elsewhere: it starts again.
void TGameText::Taken(bool comment) {
    ResetReadPos();
    KillTimer(window.HWindow(), CLOCKTIMER);
    const double used = Level == fullgametime ? 0.0 : (MoveNo / 2) * AverageTime;
    ChessTime[white].totaltime = ChessTime[black].totaltime = used;
    ClearDisplay();
    InitDisplay();
    PrintCurLevel();
    PrintBoard();
    ColorToPlay(Player);
    ClearBestLine();
    window.CurPlayer = Player;
    ComputerColor = Opponent;
    EnableMenuItem(window.hMenu, IDM_UNDO, MF_BYCOMMAND | (Score.played ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(window.hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    GameOver = 0;
    if (comment) PrintComment();
    if (GameOver) window.EndGame();
}

bool TGameText::ReadGame(std::string_view text, bool fromclipboard) {
    window.Input.PutDown();
    PGNERROR error;
    if (!ReadPgn(text, &error)) {
        if (fromclipboard && !error.recognised) {
            Error(tr("The clipboard holds neither a position (FEN) nor a game (PGN)."));
            return false;
        }
        Refuse(TR_NOOP("Game not imported: %s."), error);
        return false;
    }
    Taken(true);
    return true;
}

void TGameText::ReadPosition(std::string_view text) {
    POSITION position;
    std::string why;
    if (!ParseFen(text, position, &why)) {
        PGNERROR error;
        error.reason = why;
        Refuse(TR_NOOP("Position not pasted: %s."), error);
        return;
    }
    if (const char* refusal = PositionRefusal(position)) {
        Error(tr(refusal));
        return;
    }
    window.Input.PutDown();
    PutPosition(position);
    ScoreStartAt(position);
    Taken(false);
}

void TGameText::Import() {
    char name[FILEDLGPATHSIZE];
    std::strcpy(name, PGNPATTERN);
    if (!RunFileOpenDialog(&window, name)) return;
    ImportFile(name);
}

bool TGameText::ImportFile(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (!file) {
        Error(tr("File not found"));
        return false;
    }
    // The first game is at the start: more than the reader looks at is never needed, but
    // one character more tells it that the file goes on.
    std::string text(MAXPGNTEXT + 1, '\0');
    size_t count = std::fread(text.data(), 1, text.size(), file);
    bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) {
        Error(tr("File not found"));
        return false;
    }
    text.resize(count);
    return ReadGame(text, false);
}

void TGameText::Export() {
    char name[FILEDLGPATHSIZE];
    std::strcpy(name, PGNPATTERN);
    if (!RunFileSaveDialog(&window, name)) return;
    const std::string pgn = GamePgn();
    if (WriteFileSafely(name, pgn.data(), pgn.size()) != writeok) Error(tr("Error during Save"));
}

void TGameText::CopyPosition() {
    SetClipboardText(ScoreFen());
}

void TGameText::CopyGame() {
    SetClipboardText(GamePgn());
}

// The text without the blanks and line ends around it.
static std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

// A FEN (trimmed) is one line whose first field has the eight ranks' seven slashes.
static bool LooksLikeFen(std::string_view text) {
    if (text.find('\n') != std::string_view::npos) return false;
    std::string_view first = text.substr(0, text.find_first_of(" \t"));
    size_t slashes = 0;
    for (char c : first) slashes += c == '/';
    return slashes == 7;
}

void TGameText::Paste() {
    const std::string text = GetClipboardText();
    const std::string_view trimmed = Trimmed(text);
    if (LooksLikeFen(trimmed))
        ReadPosition(trimmed);
    else
        ReadGame(text, true);
}

// ---------------------------------------------------------------------------------------
// The main window's commands.
// ---------------------------------------------------------------------------------------
// The keys reach the clipboard commands inside the computer's search as they reach undo,
// and wait for it the same way; in arrange mode they do nothing, the board being set up.
static bool Waits(TQdlWindow& window, unsigned id) {
    if (window.Arrange.EditingBoard) return true;
    if (!ComputerThinking) return false;
    MessageToPost = int16_t(id);
    return true;
}

void TQdlWindow::CMImportPgn(MSG&) {
    Texts.Import();
}

void TQdlWindow::CMExportPgn(MSG&) {
    Texts.Export();
}

void TQdlWindow::IDMCopyPosition(MSG&) {
    if (!Waits(*this, IDM_COPYPOSITION)) Texts.CopyPosition();
}

void TQdlWindow::IDMCopyGame(MSG&) {
    if (!Waits(*this, IDM_COPYGAME)) Texts.CopyGame();
}

void TQdlWindow::IDMPaste(MSG&) {
    if (!Waits(*this, IDM_PASTE)) Texts.Paste();
}
