// mkbook: builds the opening book "opening.lib" from the list of named opening lines.
//
//     mkbook OPENINGS.tsv OUTPUT
//
// Every move is read against the engine's own game-level generator, whose order gives the
// index stored in the book. A line stops before a move whose index needs more than six
// bits. The tool fails when a line cannot be read or would be lost, and it checks what it
// wrote by looking every line up again through the book reader.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/movgen.h"
#include "game/book.h"
#include "game/small.h"
#include "tools/mkbook/bookgame.h"
#include "tools/mkbook/booktree.h"
#include "tools/mkbook/san.h"

namespace {

struct OpeningLine {
    int lineNo;
    std::string name;
    std::vector<MOVETYPE> moves; // as far as the book holds them
    std::vector<int> indices;
    bool cut = false; // ends early: a move index above 63
};

int failures = 0;

void Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "mkbook: %s: %s\n", where.c_str(), what.c_str());
    failures++;
}

// Reads one line's moves; false (with the reason reported) when a move does not fit.
bool ReadMoves(OpeningLine& line, const std::string& where, const std::string& text) {
    BookGameStart();
    std::istringstream words(text);
    std::string san;
    while (words >> san) {
        MOVETYPE move;
        int index;
        std::string error;
        if (!FindSanMove(san, move, index, error)) {
            Fail(where, error);
            return false;
        }
        if (index > LIBINDEX) {
            line.cut = true;
            break;
        }
        line.moves.push_back(move);
        line.indices.push_back(index);
        PlayRecordMove(move);
    }
    if (line.moves.empty()) {
        Fail(where, "no move of the line fits in the book");
        return false;
    }
    return true;
}

std::vector<OpeningLine> ReadLines(const char* path) {
    std::vector<OpeningLine> lines;
    std::ifstream in(path);
    if (!in) Fail(path, "cannot open");
    std::string text;
    for (int lineNo = 1; std::getline(in, text); lineNo++) {
        if (text.empty() || text[0] == '#') continue;
        std::string where = std::string(path) + ":" + std::to_string(lineNo);
        size_t tab1 = text.find('\t'), tab2 = text.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            Fail(where, "expected eco, name and moves separated by tabs");
            continue;
        }
        OpeningLine line{lineNo, text.substr(tab1 + 1, tab2 - tab1 - 1), {}, {}};
        if (ReadMoves(line, where + " (" + line.name + ")", text.substr(tab2 + 1)))
            lines.push_back(std::move(line));
    }
    return lines;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

// True when the node at LibNo or one of its later siblings holds the index.
bool ListHolds(int index) {
    for (;;) {
        uint8_t byte = Openings[LibNo];
        if (byte != LIBMARKER && (byte & LIBINDEX) == index) return true;
        if (byte & LIBLAST) return false;
        if (!NextLibNo(0)) return false;
    }
}

// Looks every position of the line up: each must be in book with the line's next move
// among its replies, and the lookup must leave the game as it was.
void CheckLine(const OpeningLine& line, const std::string& where) {
    BookGameStart();
    for (size_t j = 0; j < line.moves.size(); j++) {
        BOARDTYPE before[BOARDSIZE];
        std::memcpy(before, Board, sizeof before);
        CalcLibNo();
        if (Depth != -1 || MoveNo != static_cast<int>(j) ||
            std::memcmp(before, Board, sizeof before))
            return Fail(where, "the lookup changed the game");
        if (LibNo <= 0 || !Found)
            return Fail(where, "not in book after " + std::to_string(j) + " moves");
        if (!ListHolds(line.indices[j]))
            return Fail(where, "move " + std::to_string(j + 1) + " is missing from its list");
        PlayRecordMove(line.moves[j]);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkbook OPENINGS.tsv OUTPUT\n");
        return 2;
    }
    CalcAttackTab();
    std::vector<OpeningLine> lines = ReadLines(argv[1]);
    if (failures) return 1;
    if (lines.empty()) {
        Fail(argv[1], "no opening lines");
        return 1;
    }

    BookNode root;
    int cut = 0;
    for (const OpeningLine& line : lines) {
        AddLine(root, line.indices);
        cut += line.cut;
    }
    std::vector<uint8_t> bytes = WriteBook(root);
    if (bytes.size() > LIBSIZE) {
        Fail(argv[2], std::to_string(bytes.size()) + " bytes, more than the " +
                          std::to_string(LIBSIZE) + " the reader uses");
        return 1;
    }
    if (!WriteFile(argv[2], bytes)) {
        Fail(argv[2], "cannot write");
        return 1;
    }

    if (!ResetOpening(argv[2]) || OpeningsSize != static_cast<int>(bytes.size()))
        Fail(argv[2], "cannot read back");
    for (const OpeningLine& line : lines)
        if (!failures) CheckLine(line, std::string(argv[1]) + ":" + std::to_string(line.lineNo));
    if (failures) {
        std::filesystem::remove(argv[2]);
        return 1;
    }
    std::printf("mkbook: %zu lines, %d nodes, %zu bytes", lines.size(), CountNodes(root),
                bytes.size());
    if (cut) std::printf(" (%d lines end before a move index above 63)", cut);
    std::printf("\n");
    return 0;
}
