// The book tool: reading algebraic moves against the generator, and laying out the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/movestr.h"
#include "game/book.h"
#include "game/small.h"
#include "tests/engine/helpers.h"
#include "tools/mkbook/bookgame.h"
#include "tools/mkbook/booktree.h"
#include "tools/mkbook/san.h"

namespace {

TEST(SanMoves, NameExactlyOneLegalMove) {
    struct Case {
        const char *fen, *san;
        const char *from, *to; // nullptr: the text names no move or several
        PIECETYPE movpiece;
        int index; // in the generator's order; -1: not checked
    } cases[] = {
        {StartFen, "e3", "e2", "e3", pawn, 0},
        {StartFen, "e4", "e2", "e4", pawn, 1},
        {StartFen, "a4", "a2", "a4", pawn, 15},
        {StartFen, "Nf3", "g1", "f3", knight, 17},
        {StartFen, "Na3!?", "b1", "a3", knight, 19},
        {StartFen, "Nd2", nullptr, nullptr, empty, -1},
        {StartFen, "e5", nullptr, nullptr, empty, -1},
        {StartFen, "exd3", nullptr, nullptr, empty, -1},
        {StartFen, "Zz9", nullptr, nullptr, empty, -1},
        {StartFen, "", nullptr, nullptr, empty, -1},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "e1", "g1", king, -1},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O+", "e1", "c1", king, -1},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "O-O", nullptr, nullptr, empty, -1},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", "e8", "c8", king, -1},
        // Two knights can reach d2; the file or rank tells them apart.
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", nullptr, nullptr, empty, -1},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nbd2", "b1", "d2", knight, -1},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nfd2", "f1", "d2", knight, -1},
        {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "N1d2", "b1", "d2", knight, -1},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "e5", "d6", pawn, -1},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "exd6", nullptr, nullptr, empty, -1},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "bxa8=N", "b7", "a8", knight, -1},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b8=Q+", "b7", "b8", queen, -1},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b8", nullptr, nullptr, empty, -1},
        // A pinned piece's move is listed by the generator but is no legal move.
        {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "Bd3", nullptr, nullptr, empty, -1},
    };
    for (const Case& c : cases) {
        LoadFen(c.fen);
        MOVETYPE move;
        int index = -1;
        std::string error;
        bool found = FindSanMove(c.san, move, index, error);
        EXPECT_EQ(Depth, -1);
        if (!c.from) {
            EXPECT_FALSE(found) << c.fen << " " << c.san;
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(found) << c.fen << " " << c.san << ": " << error;
        EXPECT_EQ(move.old, Sq(c.from)) << c.san;
        EXPECT_EQ(move.new1, Sq(c.to)) << c.san;
        EXPECT_EQ(move.movpiece, c.movpiece) << c.san;
        if (c.index >= 0) {
            EXPECT_EQ(index, c.index) << c.san;
        }
    }
}

BookNode Tree(const std::vector<std::vector<int>>& lines) {
    BookNode root;
    for (const auto& line : lines) AddLine(root, line);
    return root;
}

TEST(BookTree, ChoosableRepliesAreTheWellTrodden) {
    struct Case {
        std::vector<int> lines;
        int choosable;
    } cases[] = {
        {{1}, 1},
        {{1, 1}, 1},      // a single line each: only the first
        {{100, 5, 4}, 2}, // 4 of 100 is under a twentieth
        {{40, 3, 3}, 3},
        {{10, 2}, 1},                     // fewer than three lines
        {{9, 9, 9, 9, 9, 9, 9, 9, 9}, 7}, // the random choice reaches seven
    };
    for (const Case& c : cases) EXPECT_EQ(ChoosableCount(c.lines), c.choosable);
}

TEST(BookTree, ListsAreOrderedByLinesWithTheRareOnesBehindTheMarker) {
    // First moves: 3 with 40 lines (one of them going on with 5), 7 with 30, 2 with one.
    std::vector<std::vector<int>> lines(39, {3});
    lines.push_back({3, 5});
    for (int i = 0; i < 30; i++) lines.push_back({7});
    lines.push_back({2});
    BookNode root = Tree(lines);
    EXPECT_EQ(CountNodes(root), 4);
    std::vector<uint8_t> expected = {255, 3 | LIBREPLIES, 5 | LIBLAST, 7, LIBMARKER, 2 | LIBLAST};
    EXPECT_EQ(WriteBook(root), expected);
}

TEST(BookTree, ALeafOfIndex63ClosesItsList) {
    // Index 63 without replies would read as the marker unless it carries bit 7.
    struct Case {
        std::vector<std::vector<int>> lines;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {{{63}, {63}, {63}, {4}, {4}, {4}}, {255, 4, 63 | LIBLAST}},
        {{{63, 1}, {63}, {4}}, {255, 63 | LIBREPLIES, 1 | LIBLAST, LIBMARKER, 4 | LIBLAST}},
        {{{63}}, {255, 63 | LIBLAST}},
        // Index 63 the most played, the only other reply rare: 63 still closes the list.
        {{{63}, {63}, {63}, {63}, {4}}, {255, 4, 63 | LIBLAST}},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteBook(Tree(c.lines)), c.bytes);
}

TEST(BookTree, EveryLineOfAWrittenBookIsFoundAgain) {
    // A small book from named lines, written and looked up through the reader.
    const std::vector<std::vector<std::string>> lines = {
        {"e4", "e5", "Nf3", "Nc6", "Bb5"}, {"e4", "e5", "Nf3", "Nc6", "Bc4"},
        {"e4", "c5", "Nf3", "d6"},         {"d4", "d5", "c4"},
        {"d4", "Nf6", "c4", "e6"},         {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"},
    };
    BookNode root;
    std::vector<std::vector<MOVETYPE>> moves;
    for (const auto& line : lines) {
        BookGameStart();
        std::vector<int> indices;
        moves.emplace_back();
        for (const std::string& san : line) {
            MOVETYPE m;
            int index;
            std::string error;
            ASSERT_TRUE(FindSanMove(san, m, index, error)) << error;
            indices.push_back(index);
            moves.back().push_back(m);
            PlayRecordMove(m);
        }
        AddLine(root, indices);
    }
    std::vector<uint8_t> bytes = WriteBook(root);
    std::string path = testing::TempDir() + "small-opening.lib";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    ASSERT_EQ(ResetOpening(path), 1);
    for (const auto& line : moves) {
        BookGameStart();
        for (size_t j = 0; j < line.size(); j++) {
            CalcLibNo();
            EXPECT_GT(LibNo, 0) << "after " << j << " moves";
            PlayRecordMove(line[j]);
        }
    }
}

} // namespace
