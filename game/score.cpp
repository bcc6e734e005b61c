/*
 * Keeps a list of moves with a cursor, played, and derives from it what the board alone cannot
 * tell. Starting, playing, undoing and redoing set the cursor and then call the hook; dropping the
 * tail by itself does not. The position queries combine the stored start with the moves before the
 * cursor.
 */
#include "game/score.h"

#include "engine/board.h"
#include "engine/movgen.h"
#include "game/san.h"
#include "game/small.h"

GAMESCORE Score;
void (*ScoreHook)() = nullptr;

static void Changed() {
    if (ScoreHook) ScoreHook();
}

void ScoreStart() {
    ScoreStartAt(TakePosition());
}

void ScoreStartAt(const POSITION& start) {
    Score.start = start;
    Score.moves.clear();
    Score.played = 0;
    Score.started = std::time(nullptr);
    Changed();
}

void ScorePlayed(const MOVETYPE& move, SCOREKIND kind, MAXTYPE value, int16_t depth) {
    // The tail must go first: played then equals the list's size, so the appended move lands
    // exactly at the cursor.
    ScoreDropTail();
    Score.moves.push_back({move, kind, value, depth});
    Score.played++;
    Changed();
}

void ScoreUndo() {
    if (Score.played > 0) Score.played--;
    Changed();
}

void ScoreRedo(const MOVETYPE& move) {
    if (Score.played < Score.moves.size() && EqMove(Score.moves[Score.played].move, move)) {
        Score.played++;
        Changed();
    } else {
        ScorePlayed(move);
    }
}

void ScoreDropTail() {
    Score.moves.resize(Score.played);
}

COLORTYPE ScoreMover(size_t ply) {
    return COLORTYPE((Score.start.tomove + ply) % 2);
}

int ScoreMoveNumber(size_t ply) {
    // With Black to move at move 10, ply 0 gives 10 + 1/2 = 10 and ply 1 gives 10 + 2/2 = 11.
    return int(Score.start.fullmove + (ply + Score.start.tomove) / 2);
}

// Pawn moves (promotions and en passant too) and captures start the clock again.
static bool ResetsHalfmoveClock(const MOVETYPE& m) {
    bool pawnmove = m.movpiece == pawn || (m.spe && m.movpiece != king);
    return pawnmove || m.content != empty;
}

// Counts back from the last played move to the nearest reset. The start's own count is added only
// when none is found: 7 at the start and three quiet moves give 10.
static int HalfmoveClock() {
    int count = 0;
    for (size_t i = Score.played; i > 0; i--, count++)
        if (ResetsHalfmoveClock(Score.moves[i - 1].move)) return count;
    return Score.start.halfmove + count;
}

// A castling right lasts while neither the king nor that rook has left its square and
// nothing has landed there.
static bool CastlingLasts(int color, int dir) {
    int kingsquare = HomeRank(color) + 4, corner = Corner(color, dir);
    if (!Score.start.castling[color][dir]) return false;
    for (size_t i = 0; i < Score.played; i++) {
        const MOVETYPE& m = Score.moves[i].move;
        // Testing new1 as well covers a rook captured on its corner, which never moved itself.
        if (m.new1 == kingsquare || m.old == kingsquare || m.new1 == corner || m.old == corner)
            return false;
    }
    return true;
}

static int PassantSquare() {
    if (Score.played == 0) return Score.start.passant;
    return PassedSquare(Score.moves[Score.played - 1].move);
}

POSITION ScorePosition() {
    POSITION pos = TakePosition();
    for (int c = white; c <= black; c++)
        for (int dir = 0; dir < 2; dir++)
            pos.castling[c][dir] = pos.castling[c][dir] && CastlingLasts(c, dir);
    pos.passant = PassantSquare();
    pos.halfmove = HalfmoveClock();
    // Passing played as the ply gives the number of the move about to be made.
    pos.fullmove = ScoreMoveNumber(Score.played);
    return pos;
}

std::string ScoreFen() {
    return FenText(ScorePosition());
}

std::vector<std::string> ScoreSan() {
    std::vector<std::string> sans;
    GAMESTATE saved;
    // The replay below overwrites the live game, so a bad move leaves the loop by break, not
    // return, and Restore still runs.
    saved.Save();
    PutPosition(Score.start);
    for (size_t i = 0; i < Score.played; i++) {
        const MOVETYPE& move = Score.moves[i].move;
        MOVETYPE list[MAXMOVES + 1];
        int n = LegalMoveList(list);
        bool legal = false;
        // The list's entries start at index 1.
        for (int k = 1; k <= n && !legal; k++) legal = EqMove(list[k], move);
        if (!legal) break;
        // The text is made before the move is played, while the board still shows the position it
        // is chosen from.
        sans.push_back(SanText(move));
        PlayRecordMove(move);
    }
    saved.Restore();
    return sans;
}
