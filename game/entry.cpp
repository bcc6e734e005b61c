#include "game/entry.h"

#include <cstdio>
#include <cstring>

#include "display/display.h"
#include "display/drag.h"
#include "engine/board.h"
#include "engine/movestr.h"
#include "engine/movgen.h"
#include "game/score.h"
#include "game/small.h"
#include "game/timelib.h"
#include "platform/translate.h"

int16_t GameOver = 0;
char EndGameMessage[255];

// Values of the program's own search (1/256 pawn) that PrintComment reads in HintEvalu.
static constexpr int MATEANNOUNCED = 29823; // above: a mate found within 17 plies
static constexpr int MATEVALUE = 31872;     // the mate value the move count is taken from
static constexpr int RESIGNFROM = -25499;   // resign between these two values; lower is
static constexpr int RESIGNBELOW = -2176;   // the program seeing itself mated

// A move made or taken back in the game, shown and timed: the running clock stops, the
// move line shows the move with that clock, the board follows and is commented, and the
// clock of the side then to move starts.
static void ChangeGame(MOVETYPE* move, void (*change)(MOVETYPE*)) {
    StopChessTime();
    PrintMove(MoveNo, ProgramColor, *move, ChessTime[RunColor].totaltime);
    change(move);
    // Made or taken back, the game's last move is now at MovTab[Depth].
    SetLastMove(MovTab[Depth]);
    UpdateBoard();
    PrintComment();
    StartChessTime(ProgramColor);
}

void EnterMove(MOVETYPE* move) {
    ChangeGame(move, MakeMove);
}

void RemoveMove(MOVETYPE* move) {
    ChangeGame(move, TakeBackMove);
}

void EnterKeyMove() {
    MovTab[Depth + 1] = KeyMove;
    ClearHint();
    DragEnd(1);
    ScorePlayed(KeyMove);
    EnterMove(&MovTab[Depth + 1]);
}

// A promotion: spe set, the piece promoted to neither king (castling) nor pawn (en passant).
static bool Promotes(const MOVETYPE& move) {
    return move.spe && move.movpiece != king && move.movpiece != pawn;
}

int16_t MoveCheck(SQUARETYPE startsq, SQUARETYPE endsq, PIECETYPE promotion) {
    // One ply up, so that the generator finds the last move at MovTab[Depth - 1].
    Depth++;
    KeyMove = ZeroMove;
    InitMovGen();
    for (;;) {
        MovGen();
        if (Next.movpiece == empty) break;
        if (Next.new1 == endsq && Next.old == startsq &&
            (promotion == empty || !Promotes(Next) || Next.movpiece == promotion)) {
            KeyMove = Next;
            break;
        }
    }
    if (KeyMove.movpiece == empty) {
        Warning(tr(IMPOSSIBLEMOVE));
        Depth--;
        return 0;
    }
    if (IllegalMove(KeyMove)) {
        Warning(tr(ILLEGALMOVE));
        Depth--;
        return 0;
    }
    Depth--;
    if (!ComputerThinking) {
        AdjustMoves();
        EnterKeyMove();
        StoreMoves();
    }
    return 1;
}

// 1 when Player has a move that does not leave the own king attacked.
static int16_t PossibleMove() {
    Depth++;
    InitMovGen();
    int16_t found = 0;
    for (;;) {
        MovGen();
        if (Next.movpiece == empty) break;
        if (!IllegalMove(Next)) {
            found = 1;
            break;
        }
    }
    Depth--;
    return found;
}

void PrintComment() {
    Message("");
    int16_t possiblemove = PossibleMove();
    int16_t check = Attacks(Opponent, PieceTab[Player][0].isquare);
    int16_t checkmate = 0;
    if (!possiblemove) {
        if (check) {
            checkmate = 1;
            EndMessage(tr("CHECK MATE"));
        } else {
            EndMessage(tr("STALE MATE"));
        }
    } else if (HintEvalu > MATEANNOUNCED) {
        int nummoves = (MATEVALUE - HintEvalu + 64) / 256;
        char text[64];
        // "Mate in %d Move%c" with 's' or '!', as two texts, so that a translation can
        // say either in its own words.
        std::snprintf(text, sizeof text,
                      nummoves > 1 ? tr("Mate in %d Moves") : tr("Mate in %d Move!"), nummoves);
        Message(text);
    }
    if (check && !checkmate) {
        Message(tr("CHECK"));
        return;
    }
    if (FiftyMoveCnt() >= 100) {
        EndMessage(tr("50 MOVE RULE"));
    } else if (Repetition(0) >= 3) {
        EndMessage(tr("3 FOLD REPETITION"));
    } else if (HintEvalu >= RESIGNFROM && HintEvalu < RESIGNBELOW) {
        EndMessage(Opponent == white ? tr(" WHITE RESIGNS") : tr(" BLACK RESIGNS "));
    }
}

void EndMessage(const char* message) {
    std::snprintf(EndGameMessage, sizeof EndGameMessage, "%s", message);
    GameOver = 1;
}

void ShowHint() {
    char line[LINELENGTH * 7 + 1] = "";
    Message(line);
    int dep = 0;
    for (; dep < LINELENGTH && HintLine[dep].movpiece != empty; dep++) {
        std::strcat(line, MoveStr(&HintLine[dep]));
        std::strcat(line, " ");
        Message(line);
        MakeMove(&HintLine[dep]);
        UpdateBoard();
        Wait(6);
    }
    for (dep--; dep >= 0; dep--) TakeBackMove(&HintLine[dep]);
    UpdateBoard();
}

void DoSlideMove(MOVETYPE& move) {
    SlidePiece(move.new1, move.old);
    if (move.spe && move.movpiece == king) {
        SQUARETYPE castsquare, cornersquare;
        GenCastSquare(move.new1, castsquare, cornersquare);
        SlidePiece(castsquare, cornersquare);
    }
}
