// The UCI command reader: each line of the input is a command. Searches are cut to two
// plies and perft to two, so that every input runs in moments; after every command the
// board is consistent and legal, and a search or perft leaves the position as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzzcheck.h"
#include "uci/uci.h"
#include "uci/ucisearch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CalcAttackTab();
    if (!std::freopen("/dev/null", "w", stdout)) return 1; // the answers are not looked at
    return 0;
}

// A go as given, with the limits that would make it long taken away.
static GOLIMITS ShortGo(const std::vector<std::string_view>& words) {
    std::vector<std::string> complaints;
    GOLIMITS go = ParseGo(words, &complaints);
    GOLIMITS cut;
    cut.depth = go.depth > 0 && go.depth < 2 ? go.depth : 2;
    cut.mate = go.mate > 0 ? 1 : 0;
    cut.perft = go.perft > 2 ? 2 : go.perft;
    return cut;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UciReset();
    SRand15(1);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int lines = 0; !input.empty() && lines < 32; lines++) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        std::vector<std::string_view> words;
        UCICMD cmd = ParseCommand(line, &words, false);
        if (cmd == cmdgo) {
            ENGINESTATE before = ENGINESTATE::Now();
            RunGo(ShortGo(words));
            FUZZ_CHECK(before.SameAfterMoves(ENGINESTATE::Now()));
        } else if (cmd != cmdquit) {
            UciCommand(line);
        }
        FUZZ_CHECK(BoardConsistent());
        FUZZ_CHECK(Depth == -1);
        FUZZ_CHECK(!Attacks(Player, PieceTab[Opponent][0].isquare));
    }
    CheckPlayable();
    return 0;
}
