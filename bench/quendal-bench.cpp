// quendal-bench: measures the engine. Its output lines are meant for scripts:
//   quendal-bench perft FEN DEPTH    nodes: / seconds: / mnps:
//   quendal-bench search FEN DEPTH   line: / value: / depth: / nodes: / seconds: / knps:
//   quendal-bench                    one line per fixed position, then signature: (the
//                                    total nodes of the searches), knps: and perft-mnps:
// The signature changes whenever the search behaves differently; it is the same on every
// machine because the random generator is seeded with 1 before each search.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/positions.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/movestr.h"
#include "engine/nodes.h"
#include "engine/perft.h"
#include "engine/search.h"

namespace {

constexpr int BENCHPERFTDEPTH = 5;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Polls nothing: the search calls it as it would call the window's polling.
void PollNothing() {}

void SetPosition(const char* fen) {
    std::string error;
    if (!ReadFen(std::strcmp(fen, "startpos") == 0 ? StartFen : fen, &error)) {
        std::fprintf(stderr, "quendal-bench: %s\n", error.c_str());
        std::exit(2);
    }
}

int ReadDepth(const char* text, int most) {
    char* end = nullptr;
    long d = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || d < 1 || d > most) {
        std::fprintf(stderr, "quendal-bench: depth must be a number from 1 to %d, not \"%s\"\n",
                     most, text);
        std::exit(2);
    }
    return int(d);
}

// What a search or a perft run counted, and how long it took.
struct RUNRESULT {
    uint64_t nodes;
    double seconds;
};

// FindMove(depth) at level plysearch, thinking about its own move without time checks.
RUNRESULT Search(const char* fen, int depth) {
    SetPosition(fen);
    ResetSearchHooks();
    SearchHooks.poll = PollNothing;
    PrepareBenchSearch();
    auto start = std::chrono::steady_clock::now();
    FindMove(depth);
    double seconds = Seconds(start);
    Depth = -1;
    return {NodeCount64(Nodes), seconds};
}

RUNRESULT RunPerft(const char* fen, int depth) {
    SetPosition(fen);
    auto start = std::chrono::steady_clock::now();
    uint64_t nodes = Perft(depth);
    return {nodes, Seconds(start)};
}

double Rate(uint64_t nodes, double seconds, double unit) {
    return seconds > 0 ? double(nodes) / seconds / unit : 0.0;
}

int PerftCommand(const char* fen, const char* depthtext) {
    int depth = ReadDepth(depthtext, 12);
    RUNRESULT r = RunPerft(fen, depth);
    std::printf("nodes: %llu\n", (unsigned long long)r.nodes);
    std::printf("seconds: %.3f\n", r.seconds);
    std::printf("mnps: %.2f\n", Rate(r.nodes, r.seconds, 1e6));
    return 0;
}

int SearchCommand(const char* fen, const char* depthtext) {
    int depth = ReadDepth(depthtext, MAXPLY);
    RUNRESULT r = Search(fen, depth);
    std::printf("line:");
    for (int d = 0; d < LINELENGTH && MainLine[d].movpiece != empty; d++)
        std::printf(" %s", MoveStr(&MainLine[d]));
    std::printf("\n");
    std::printf("value: %d\n", MainEvalu);
    std::printf("depth: %d\n", MaxDepth);
    std::printf("nodes: %llu\n", (unsigned long long)r.nodes);
    std::printf("seconds: %.3f\n", r.seconds);
    std::printf("knps: %.0f\n", Rate(r.nodes, r.seconds, 1e3));
    return 0;
}

int FullBench() {
    uint64_t signature = 0;
    double seconds = 0;
    for (const BENCHPOSITION& b : BenchPositions) {
        RUNRESULT r = Search(b.fen, b.depth);
        signature += r.nodes;
        seconds += r.seconds;
        std::printf("%-14s depth %2d  nodes %10llu  value %6d  move %s  seconds %.3f\n", b.name,
                    b.depth, (unsigned long long)r.nodes, MainEvalu, MoveStr(&MainLine[0]),
                    r.seconds);
    }
    RUNRESULT p = RunPerft(StartFen, BENCHPERFTDEPTH);
    std::printf("%-14s depth %2d  nodes %10llu  seconds %.3f\n", "perft-start", BENCHPERFTDEPTH,
                (unsigned long long)p.nodes, p.seconds);
    std::printf("signature: %llu\n", (unsigned long long)signature);
    std::printf("knps: %.0f\n", Rate(signature, seconds, 1e3));
    std::printf("perft-mnps: %.2f\n", Rate(p.nodes, p.seconds, 1e6));
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: quendal-bench [perft FEN DEPTH | search FEN DEPTH]\n"
                         "       FEN may be \"startpos\" for the starting position\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) return FullBench();
    if (argc == 4 && !std::strcmp(argv[1], "perft")) return PerftCommand(argv[2], argv[3]);
    if (argc == 4 && !std::strcmp(argv[1], "search")) return SearchCommand(argv[2], argv[3]);
    return Usage();
}
