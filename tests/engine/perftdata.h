// The shared perft positions (tests/engine/data/perft.txt), for the engine tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>
struct PerftCase {
    std::string name, fen;
    std::vector<uint64_t> counts;
};

// Reads blocks in which a '#' line names the positions below it. A line such as "fen ;D1 20 ;D2
// 400" gives counts {20, 400}, so depth d is counts[d - 1]. An unreadable file gives an empty
// vector.
inline std::vector<PerftCase> ReadPerftData() {
    std::ifstream in(QUENDAL_TEST_DATA "/perft.txt");
    std::vector<PerftCase> cases;
    std::string line, name;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            name = line;
            continue;
        }
        PerftCase c{name, line.substr(0, line.find(" ;")), {}};
        for (size_t p = line.find(";D"); p != std::string::npos; p = line.find(";D", p + 1))
            c.counts.push_back(std::stoull(line.substr(line.find(' ', p) + 1)));
        cases.push_back(c);
    }
    return cases;
}
