// quendal-uci: the engine on standard input and output. A reader thread queues the lines;
// the main thread runs the commands and the search, which polls the queue.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"
#include "game/book.h"
#include "uci/uci.h"
#include "uci/ucisearch.h"

// With QUENDAL_TEST_CLOCK=N in the environment the clock does not read the time of day:
// it runs N microseconds for every node searched. This is the tests' time source: the time
// limits then act on the work done, the same way on every run and every machine (the
// random numbers, which the search adds to its move values, then start from a fixed seed).
static uint64_t testmicros;  // microseconds per node
static uint64_t nodesbefore; // nodes of the searches before the current one
static uint64_t nodeslast;   // the current search's count at the last reading

// Microseconds on the test clock.
static uint64_t TestMicros() {
    uint64_t nodes = NodeCount64(Nodes);
    if (nodes < nodeslast) nodesbefore += nodeslast; // a new search counts from zero
    nodeslast = nodes;
    return (nodesbefore + nodes) * testmicros;
}

static double TestSeconds() {
    return double(TestMicros()) / 1e6;
}

static void TestTime(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100) {
    uint64_t t = TestMicros() / 10000 % (24ull * 360000);
    *hour = int16_t(t / 360000);
    *minute = int16_t(t / 6000 % 60);
    *second = int16_t(t / 100 % 60);
    *sec100 = int16_t(t % 100);
}

static void ReportBook(const char* message) {
    UciInfo(message);
}

static void ReadInput() {
    UciReadInput(0);
}

static const char USAGE[] = "Usage: quendal-uci [OPTION]\n"
                            "The Quendal chess engine: speaks UCI on standard input and output.\n"
                            "\n"
                            "  -h, --help     show this help and exit\n"
                            "      --version  show the version and exit\n";

// The options, answered before the engine starts: the exit status, or -1 to play. The
// engine takes no arguments, so anything else is refused.
static int ReadOptions(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("quendal-uci %s\n", QUENDAL_VERSION);
            return 0;
        }
        std::fprintf(stderr, "quendal-uci: unknown option '%s'\n", argv[i]);
        std::fprintf(stderr, "Try 'quendal-uci --help' for more information.\n");
        return 2;
    }
    return -1;
}

int main(int argc, char** argv) {
    if (int status = ReadOptions(argc, argv); status >= 0) return status;
    SRand15(uint32_t(std::time(nullptr)));
    if (const char* ticks = std::getenv("QUENDAL_TEST_CLOCK")) {
        testmicros = uint64_t(std::max(0, std::atoi(ticks)));
        if (testmicros > 0) {
            SetTimeSource(TestTime);
            UciSeconds = TestSeconds;
            SRand15(1);
        }
    }
    CalcAttackTab();
    LibraryReport = ReportBook;
    UciReset();
    std::thread(ReadInput).detach();
    UciLoop();
    std::fflush(stdout);
    // The reader may still wait for a line: end without running destructors under it.
    std::_Exit(0);
}
