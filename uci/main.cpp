// quendal-uci: the engine on standard input and output. A reader thread queues the lines;
// the main thread runs the commands and the search, which polls the queue.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/movgen.h"
#include "engine/random.h"
#include "game/book.h"
#include "uci/uci.h"

// With QUENDAL_TEST_CLOCK=N in the environment every reading of the clock advances it by
// N hundredths of a second instead of reading the time of day: the tests' time source,
// which makes the time limits repeatable from outside the process.
static int testticks;
static long testnow; // hundredths since midnight

static void TestTime(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100) {
    testnow += testticks;
    long t = testnow % (24L * 360000);
    *hour = int16_t(t / 360000);
    *minute = int16_t(t / 6000 % 60);
    *second = int16_t(t / 100 % 60);
    *sec100 = int16_t(t % 100);
}

static void ReportBook(const char* message) {
    UciInfo(message);
}

static void ReadInput() {
    std::string line;
    while (std::getline(std::cin, line)) UciPush(line);
    UciEndInput();
}

int main() {
    if (const char* ticks = std::getenv("QUENDAL_TEST_CLOCK")) {
        testticks = std::atoi(ticks);
        if (testticks > 0) SetTimeSource(TestTime);
    }
    SRand15(uint32_t(std::time(nullptr)));
    CalcAttackTab();
    LibraryReport = ReportBook;
    UciReset();
    std::thread(ReadInput).detach();
    UciLoop();
    std::fflush(stdout);
    // The reader may still wait for a line: end without running destructors under it.
    std::_Exit(0);
}
