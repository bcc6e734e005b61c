// The computer's turn: a book move or a search, the move played with its slide and
// beep, the expected continuation kept as the next hint, and then pondering on the
// user's time, the next demo move, or the turn handed back. It runs inside the handler
// that started it; the search's poll (game/scan.h) keeps the window alive meanwhile.
//
// A chain of correctly predicted moves and an endless demo run as loops here, so the
// stack does not grow with the length of a game or the number of demo games.
#pragma once

#include <cstdint>

// The computer's turn: { GotValidMove = 0; the side to move shown; StartMove() } as long
// as the user entered another move than the predicted one while the computer pondered.
void ProgramMove();
// One computer move (book or search), played, then the continuation: pondering, demo
// play, or the end of the turn.
void StartMove();
// Makes sure HintLine[0] holds a move for the side to move: the prediction of the last
// search, else a book move, else a one-ply search.
void FindHintMove();

// Demo games started since the program began (a test counts them). StartMove.
extern long DemoGames;
// 1 while a close waits for the computer's turn to end: the search stops as soon as it
// may (the poll asks it to at every look), and the turn ends with the move being chosen,
// without pondering or another demo move. Set by the main window when it refuses a close
// during the turn, cleared by it when the turn is over.
extern int16_t CloseAfterTurn;
// The demo's game limits (the tests' fixtures read them too): a demo game ends after
// DEMOMOVES half-moves, at the fifty-move count, at threefold repetition, or when the
// side that moved is judged lost by DEMOLOST or more.
inline constexpr int DEMOMOVES = 120;
inline constexpr int DEMOLOST = -2176;
