// The computer's turn. The rounds of a turn (a move, then a correctly predicted reply
// and the next move, or the next demo move) are loops, not nested calls.
#include "game/cycle.h"

#include "display/display.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "game/book.h"
#include "game/entry.h"
#include "game/scan.h"
#include "game/score.h"
#include "game/small.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/sound.h"

long DemoGames = 0;
int16_t CloseAfterTurn = 0;
int16_t Opan = 0;
int16_t AutoPlay = 0;
int16_t InLibrary = 0;
int16_t GotValidMove = 0;

// Step 1. The time allowance, then a book move or a search into MainLine. Answers false
// when Stop came while the book move was chosen: nothing is played then.
static bool ChooseMove() {
    StartAnalysis();
    AdjustMoves();
    CalcLibNo();
    Depth = 0;
    if (LibNo > 0) {
        OpeningLibMsg();
        InLibrary = 1;
        if (FindOpeningMove()) {
            bool stopped = BookMovePoll();
            Depth = -1;
            return !stopped;
        }
        // A damaged library gave no legal move: search instead.
    }
    if (InLibrary) {
        InLibrary = 0;
        ClearMessage();
    }
    FindMove(MaxLevel);
    Depth = -1;
    return true;
}

static void NewDemoGame() {
    NewGame();
    PrintBoard();
    DemoGames++;
}

// A demo game goes on while none of its limits is reached.
static bool DemoGameGoesOn() {
    return MoveNo < DEMOMOVES && FiftyMoveCnt() < 100 && Repetition(0) < 3 && MainEvalu > DEMOLOST;
}

// Pondering: the main menu back, the predicted reply made internally, a search on it.
// Answers true when the user played the predicted reply meanwhile: the search was then
// the computer's own and its result is to be played. When the user played another move,
// it is entered and GotValidMove stays 1 for ProgramMove.
static bool ThinkAwhile() {
    SetMenu(hWndMain, MainMenu);
    if (HintLine[0].movpiece == empty || MultiMove) return false;
    Analysis = 0;
    Opan = 1;
    PlayRecordMove(HintLine[0]);
    Depth = 0;
    FindMove(MaxLevel);
    Depth = -1;
    Opan = 0;
    if (Analysis) return true;
    // The predicted move goes back and out of the record: left above it, it would be a
    // move that redo could play although nobody played it.
    TakeBackMove(&MovTab[-1]);
    AdjustMoves();
    if (GotValidMove) {
        AdjustMoves();
        EnterKeyMove();
        StoreMoves();
        SetMenu(hWndMain, ThinkMenu);
    }
    return false;
}

// Plays MainLine[0], keeps the rest as the hint, and goes on: pondering (and the move
// found when the prediction was right), or demo play. Answers true when another move is
// to be chosen (the demo's next move or next game).
static bool ReturnAnalysis() {
    for (;;) {
        MovTab[0] = MainLine[0];
        for (int i = 0; i < LINELENGTH - 1; i++) HintLine[i] = MainLine[i + 1];
        HintLine[LINELENGTH - 1] = ZeroMove;
        HintEvalu = MainEvalu;
        if (MovTab[0].movpiece == empty) {
            HintLine[0] = ZeroMove;
            if (!AutoPlay || CloseAfterTurn) return false;
            NewDemoGame();
            return true;
        }
        DoSlideMove(MovTab[0]);
        ScorePlayed(MovTab[0], InLibrary ? BOOKMOVE : COMPUTERMOVE, MainEvalu, MaxDepth);
        EnterMove(&MovTab[0]);
        if (SoundOn) MessageBeep(0);
        StoreMoves();
        ColorToPlay(Player);
        if (CloseAfterTurn) return false;
        if (AutoPlay) {
            if (!DemoGameGoesOn()) NewDemoGame();
            return true;
        }
        if (Level == easygame || GameOver) return false;
        if (!ThinkAwhile()) return false;
    }
}

void StartMove() {
    while (ChooseMove() && ReturnAnalysis()) {
    }
}

// A different move entered while the computer pondered is answered; once it ended the
// game, there is nothing to answer.
void ProgramMove() {
    do {
        GotValidMove = 0;
        ColorToPlay(Player);
        StartMove();
    } while (GotValidMove && !GameOver);
}

void FindHintMove() {
    if (HintLine[0].movpiece != empty) return;
    AdjustMoves();
    CalcLibNo();
    Depth = 0;
    if (LibNo <= 0 || !FindOpeningMove()) {
        Analysis = 1;
        Opan = 0;
        FindMove(1);
    }
    Depth = -1;
    HintLine[0] = MainLine[0];
    HintLine[1] = ZeroMove;
    HintEvalu = MAXTYPE(-MainEvalu);
}
