// The text protocol: the input queue that a reader thread fills, the output, the
// commands and the options. Everything runs on one thread (the one that calls UciLoop);
// while a search runs, its poll takes the commands that arrive meanwhile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/qdldefs.h"

// ---------------------------------------------------------------------------------------
// Input: a queue of lines. UciPush and UciEndInput may be called from any thread.
// ---------------------------------------------------------------------------------------
void UciPush(std::string line);
// Reads lines from fd into the queue until its end, then ends the input. A line longer
// than MAXINPUTLINE bytes is not kept: the reader skips to its end and queues
// DROPPEDLINE in its place, which the commands report.
void UciReadInput(int fd);
inline constexpr size_t MAXINPUTLINE = 1 << 20;
// What stands in the queue for a dropped line: no line read can hold a newline.
inline constexpr const char* DROPPEDLINE = "\n";
// No more input will come; once the queue is empty the engine quits.
void UciEndInput();
// 1 when a line is waiting (cheap enough for every poll of the search).
int UciPending();
// The input has ended (lines may still wait in the queue).
bool UciInputEnded();
// The next line, without taking it; waits for one when wait is set. False when there is
// none (without wait) or the input has ended and the queue is empty.
bool UciPeekLine(std::string* line, bool wait);
// Takes the next line away (after UciPeekLine has shown it).
void UciDropLine();

// ---------------------------------------------------------------------------------------
// Output: one line of the protocol without its newline, written to the standard output
// and flushed at once (the other side waits for whole lines).
// ---------------------------------------------------------------------------------------
void UciSend(const std::string& line);
// "info string " and the text: how the engine explains what it ignores.
void UciInfo(const std::string& text);

// ---------------------------------------------------------------------------------------
// Commands.
// ---------------------------------------------------------------------------------------
enum UCICMD : int16_t {
    cmdnone, // no command in the line (empty, or only words the protocol does not know)
    cmduci,
    cmddebug,
    cmdisready,
    cmdsetoption,
    cmdregister,
    cmdnewgame,
    cmdposition,
    cmdgo,
    cmdstop,
    cmdponderhit,
    cmdquit
};
// The command of a line and the words after it. Words before the first known command are
// skipped (the protocol asks so); with report set each skipped word is explained.
UCICMD ParseCommand(std::string_view line, std::vector<std::string_view>* words, bool report);
// Carries out one line. Commands that need the engine idle (position, go, ucinewgame) are
// only handed here when no search runs.
void UciCommand(std::string_view line);
// Runs commands from the queue until quit or the end of input.
void UciLoop();
// Set by quit (or the end of input): the loop ends, a running search stops.
extern bool UciQuit;

// ---------------------------------------------------------------------------------------
// Options.
// ---------------------------------------------------------------------------------------
// Play book moves for games from the starting position. "OwnBook"; default 1.
extern int16_t OwnBook;
// The opening library's path; "" = look where the program looks. "BookFile"; default "".
extern std::string BookFile;
// Loads the library named by BookFile unless it is loaded already; 1 when it has moves.
int16_t EnsureBook();

// The state of a freshly started engine: options, position, empty queue. Start-up.
void UciReset();
