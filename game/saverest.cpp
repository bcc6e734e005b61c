#include "game/saverest.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/display.h"
#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/qdldefs.h"
#include "game/position.h"
#include "game/score.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/msgbox.h"
#include "platform/safewrite.h"
#include "platform/translate.h"
#include "platform/window.h"

// Offsets of the header fields.
enum : int {
    OFS_PLAYER = 0,
    OFS_OPPONENT = 2,
    OFS_PROGRAMCOLOR = 4,
    OFS_TURNED = 6,
    OFS_MULTIMOVE = 8,
    OFS_AUTOPLAY = 10,
    OFS_SINGLESTEP = 12,
    OFS_LEVEL = 14,
    OFS_AVERAGETIME = 16,
    OFS_MAXLEVEL = 24,
    OFS_MOVENO = 26,
    OFS_CHESSCLOCK = 28,
    OFS_BLACKTIME = 36,
    OFS_WHITETIME = 44,
    OFS_PIECEVALUE = 52,
};
static constexpr int BOARDENTRYSIZE = 7;
// The castlings the game has lost for good, which a board alone cannot show (a king or
// rook that went away and came back): bits 0-1 White's, 2-3 Black's (lng, shrt). Kept in
// the attacked byte of the entry of square 0x08, which lies off the board and which
// nothing else writes, so files without it hold 0 there and load as before.
static constexpr int OFS_CASTLINGGONE = SAVEHEADERSIZE + BOARDENTRYSIZE * 0x08 + 6;
// The largest piece value a file may hold: the king's built-in value (the piece value
// dialog goes up to 255 x 16).
static constexpr int MAXPIECEVALUE = 4096;

// ---------------------------------------------------------------------------------------
// Little-endian fields.
// ---------------------------------------------------------------------------------------
static void Put16(SAVEBYTES& b, int at, int value) {
    b[at] = uint8_t(value & 0xFF);
    b[at + 1] = uint8_t((value >> 8) & 0xFF);
}
static void PutDouble(SAVEBYTES& b, int at, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; i++) b[at + i] = uint8_t(bits >> (8 * i));
}
static int16_t Get16(const SAVEBYTES& b, int at) {
    return int16_t(b[at] | (b[at + 1] << 8));
}
static double GetDouble(const SAVEBYTES& b, int at) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; i++) bits |= uint64_t(b[at + i]) << (8 * i);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
static int BoardAt(int square) {
    return SAVEHEADERSIZE + BOARDENTRYSIZE * square;
}

// A game clock's total as its display shows it: the running clock with the time of the
// move in progress, which would otherwise be lost by saving in the middle of a move.
static double ClockTotal(COLORTYPE color) {
    const CLOCKTYPE& clock = ChessTime[color];
    return Running && RunColor == color ? CurrentTime(clock) : clock.totaltime;
}

void EncodeGame(SAVEBYTES& b) {
    Put16(b, OFS_PLAYER, Player);
    Put16(b, OFS_OPPONENT, Opponent);
    Put16(b, OFS_PROGRAMCOLOR, ProgramColor);
    Put16(b, OFS_TURNED, Turned);
    Put16(b, OFS_MULTIMOVE, MultiMove);
    Put16(b, OFS_AUTOPLAY, AutoPlay);
    Put16(b, OFS_SINGLESTEP, SingleStep);
    Put16(b, OFS_LEVEL, Level);
    PutDouble(b, OFS_AVERAGETIME, AverageTime);
    Put16(b, OFS_MAXLEVEL, MaxLevel);
    Put16(b, OFS_MOVENO, MoveNo);
    PutDouble(b, OFS_CHESSCLOCK, ChessClock.totaltime);
    PutDouble(b, OFS_BLACKTIME, ClockTotal(black));
    PutDouble(b, OFS_WHITETIME, ClockTotal(white));
    for (int p = empty; p <= pawn; p++) Put16(b, OFS_PIECEVALUE + 2 * p, PieceValue[p]);
    for (int sq = 0; sq < BOARDSIZE; sq++) {
        int at = BoardAt(sq);
        Put16(b, at, Board[sq].piece);
        Put16(b, at + 2, Board[sq].color);
        Put16(b, at + 4, Board[sq].index);
        b[at + 6] = Board[sq].attacked;
    }
    b[OFS_CASTLINGGONE] = uint8_t(CastlingGone(white) | CastlingGone(black) << 2);
}

// ---------------------------------------------------------------------------------------
// Checking a file before anything is changed.
// ---------------------------------------------------------------------------------------
static bool IsFlag(int value) {
    return value == 0 || value == 1;
}
// A clock total: what a clock can have counted.
static bool IsClockTime(double value) {
    return std::isfinite(value) && value >= 0 && value <= MAXCLOCKTIME;
}
// The level's time: what the level dialogs take.
static bool IsLevelTime(double value) {
    return std::isfinite(value) && value > 0 && value <= MAXAVERAGETIME;
}

static std::string CheckHeader(const SAVEBYTES& b) {
    int player = Get16(b, OFS_PLAYER);
    if (!IsFlag(player) || Get16(b, OFS_OPPONENT) != 1 - player ||
        !IsFlag(Get16(b, OFS_PROGRAMCOLOR)))
        return TR_NOOP("the side to move is out of range");
    for (int at : {OFS_TURNED, OFS_MULTIMOVE, OFS_AUTOPLAY, OFS_SINGLESTEP})
        if (!IsFlag(Get16(b, at))) return TR_NOOP("a setting is out of range");
    int level = Get16(b, OFS_LEVEL);
    if (level < normal || level > matching) return TR_NOOP("the level is out of range");
    int maxlevel = b[OFS_MAXLEVEL];
    if (maxlevel < 1 || maxlevel > MAXPLY) return TR_NOOP("the depth limit is out of range");
    int moveno = Get16(b, OFS_MOVENO);
    if (moveno < 0 || moveno > MAXGAMEPLIES) return TR_NOOP("the move number is out of range");
    if (!IsLevelTime(GetDouble(b, OFS_AVERAGETIME)) || !IsClockTime(GetDouble(b, OFS_CHESSCLOCK)) ||
        !IsClockTime(GetDouble(b, OFS_BLACKTIME)) || !IsClockTime(GetDouble(b, OFS_WHITETIME)))
        return TR_NOOP("a time is out of range");
    // The program itself only ever writes the built-in values and what the piece value
    // dialog allows; the evaluation adds the empty piece's value to every quiet move.
    if (Get16(b, OFS_PIECEVALUE + 2 * empty) != 0) return TR_NOOP("a piece value is out of range");
    for (int p = king; p <= pawn; p++) {
        int value = Get16(b, OFS_PIECEVALUE + 2 * p);
        if (value < 0 || value > MAXPIECEVALUE) return TR_NOOP("a piece value is out of range");
    }
    return "";
}

// Whether the side to move could take the other king, asked of the file's board (the
// pieces and kings already checked). The attack test needs the board and its piece lists,
// so the game's own are put back afterwards.
static bool MoverInCheck(const SAVEBYTES& b) {
    BOARDTYPE board[BOARDSIZE];
    PIECETAB piecetab[2][PIECETABSIZE];
    int16_t officerno[2], pawnno[2];
    std::memcpy(board, Board, sizeof board);
    std::memcpy(piecetab, PieceTab, sizeof piecetab);
    std::memcpy(officerno, OfficerNo, sizeof officerno);
    std::memcpy(pawnno, PawnNo, sizeof pawnno);
    for (int sq = 0; sq < BOARDSIZE; sq++) {
        Board[sq].piece = PIECETYPE(Get16(b, BoardAt(sq)));
        Board[sq].color = COLORTYPE(Get16(b, BoardAt(sq) + 2));
    }
    CalcPieceTab();
    COLORTYPE player = COLORTYPE(Get16(b, OFS_PLAYER));
    bool check = Attacks(player, PieceTab[1 - player][0].isquare);
    std::memcpy(Board, board, sizeof board);
    std::memcpy(PieceTab, piecetab, sizeof piecetab);
    std::memcpy(OfficerNo, officerno, sizeof officerno);
    std::memcpy(PawnNo, pawnno, sizeof pawnno);
    return check;
}

static std::string CheckBoard(const SAVEBYTES& b) {
    int kings[2] = {0, 0}, pieces[2] = {0, 0};
    for (int sq = 0; sq < BOARDSIZE; sq++) {
        int piece = Get16(b, BoardAt(sq));
        int color = Get16(b, BoardAt(sq) + 2);
        if (piece < empty || piece > pawn) return TR_NOOP("a piece is out of range");
        if (!IsFlag(color)) return TR_NOOP("a colour is out of range");
        if (piece == empty) continue;
        if (!OnBoard(sq)) return TR_NOOP("a piece stands off the board");
        pieces[color]++;
        if (piece == king) kings[color]++;
    }
    if (kings[white] != 1 || kings[black] != 1)
        return TR_NOOP("each side must have exactly one king");
    if (pieces[white] > PIECETABSIZE || pieces[black] > PIECETABSIZE)
        return TR_NOOP("a side has more than 16 pieces");
    if (MoverInCheck(b)) return TR_NOOP("the side that has just moved is in check");
    return "";
}

std::string CheckSavedGame(const SAVEBYTES& bytes) {
    std::string reason = CheckHeader(bytes);
    return reason.empty() ? CheckBoard(bytes) : reason;
}

void DecodeGame(const SAVEBYTES& b) {
    Player = COLORTYPE(Get16(b, OFS_PLAYER));
    Opponent = COLORTYPE(Get16(b, OFS_OPPONENT));
    ProgramColor = COLORTYPE(Get16(b, OFS_PROGRAMCOLOR));
    Turned = Get16(b, OFS_TURNED);
    MultiMove = Get16(b, OFS_MULTIMOVE);
    AutoPlay = Get16(b, OFS_AUTOPLAY);
    SingleStep = Get16(b, OFS_SINGLESTEP);
    Level = LEVELTYPE(Get16(b, OFS_LEVEL));
    AverageTime = GetDouble(b, OFS_AVERAGETIME);
    MaxLevel = b[OFS_MAXLEVEL];
    MoveNo = Get16(b, OFS_MOVENO);
    ChessClock.totaltime = GetDouble(b, OFS_CHESSCLOCK);
    ChessTime[black].totaltime = GetDouble(b, OFS_BLACKTIME);
    ChessTime[white].totaltime = GetDouble(b, OFS_WHITETIME);
    for (int p = empty; p <= pawn; p++) PieceValue[p] = Get16(b, OFS_PIECEVALUE + 2 * p);
    for (int sq = 0; sq < BOARDSIZE; sq++) {
        int at = BoardAt(sq);
        Board[sq].piece = PIECETYPE(Get16(b, at));
        Board[sq].color = COLORTYPE(Get16(b, at + 2));
        Board[sq].index = Get16(b, at + 4);
        Board[sq].attacked = b[at + 6];
    }
    Board[0x08].attacked = 0;
}

// After the new record of a loaded game: what its history had ruled out.
static void RestoreCastlingGone(const SAVEBYTES& b) {
    LostCastling[white] = int16_t(b[OFS_CASTLINGGONE] & (lng + shrt));
    LostCastling[black] = int16_t((b[OFS_CASTLINGGONE] >> 2) & (lng + shrt));
}

// ---------------------------------------------------------------------------------------
// Saving.
// ---------------------------------------------------------------------------------------
static void FileBox(const char* format, const char* name) {
    char text[BUFSIZE];
    std::snprintf(text, sizeof text, tr(format), name);
    MessageBox(hWndMain, text, tr("Quendal"), MB_OK | MB_ICONSTOP);
}

bool SaveBoard(const char* savefile) {
    SAVEBYTES bytes{};
    EncodeGame(bytes);
    SAFEWRITE result = WriteFileSafely(savefile, bytes.data(), bytes.size());
    if (result == writenotopened) FileBox(TR_NOOP("Cannot open %s for writing"), savefile);
    return result == writeok;
}

void SaveGame(const char* savefile) {
    if (!savefile || !savefile[0]) return;
    if (!SaveBoard(savefile)) Error(tr("Error during Save"));
}

// ---------------------------------------------------------------------------------------
// Loading.
// ---------------------------------------------------------------------------------------
static void RefuseFile(const char* reason) {
    char text[BUFSIZE];
    std::snprintf(text, sizeof text, tr("Game not loaded: %s."), tr(reason));
    Error(text);
}

bool LoadBoard(const char* loadfile) {
    std::FILE* file = std::fopen(loadfile, "rb");
    if (!file) {
        Error(tr("File not found"));
        return false;
    }
    SAVEBYTES bytes{};
    // One byte more than a saved game holds, to tell a longer file from one of the size.
    uint8_t extra;
    size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
    bool longer = count == bytes.size() && std::fread(&extra, 1, 1, file) == 1;
    bool failed = std::ferror(file);
    std::fclose(file);
    if (failed || count != bytes.size() || longer) {
        RefuseFile(TR_NOOP("the file is not 906 bytes long"));
        return false;
    }
    std::string reason = CheckSavedGame(bytes);
    if (!reason.empty()) {
        RefuseFile(reason.c_str());
        return false;
    }
    DecodeGame(bytes);
    ClearDisplay();
    InitDisplay();
    if (hWndMain) InvalidateRect(hWndMain, nullptr, TRUE);
    PrintCurLevel();
    ResetNewPos();
    RestoreCastlingGone(bytes);
    ScoreStart(); // with the castlings the file has lost

    return true;
}

void RestoreGame(const char* loadfile) {
    if (!loadfile || !loadfile[0]) {
        Error(tr("Game not loaded"));
        return;
    }
    LoadBoard(loadfile);
}
