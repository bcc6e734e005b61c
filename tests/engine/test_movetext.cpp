// Moves as the user types them, read against a position.
#include "engine/movetext.h"
#include "tests/engine/helpers.h"

namespace {

constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct Case {
    const char* fen;
    const char* text;
    MOVETEXT result;
    const char* from = nullptr; // expected squares when found
    const char* to = nullptr;
    PIECETYPE promotion = empty;
};

TEST(MoveText, ReadsCoordinatesAndShortNotation) {
    // The knights on b1 and f3 can both go to d2 (and block the bishop's check line).
    const char* twoKnights = "4k3/8/8/8/1b6/5N2/8/1N2K3 w - - 0 1";
    // The knight on c3 is pinned against the king on e1 by the bishop on b4.
    const char* pinned = "4k3/8/8/8/1b6/2N5/8/4K3 w - - 0 1";
    const char* promote = "8/4P1k1/8/8/8/8/8/4K3 w - - 0 1";
    const char* castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const char* passant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
    const Case cases[] = {
        {START, "e2e4", MOVETEXTFOUND, "e2", "e4", empty},
        {START, "e2-e4", MOVETEXTFOUND, "e2", "e4", empty},
        {START, "Pe2-e4", MOVETEXTFOUND, "e2", "e4", empty},
        {START, "Ng1-f3", MOVETEXTFOUND, "g1", "f3", empty},
        {START, "Bg1-f3", MOVETEXTNONE},
        {START, "e2e5", MOVETEXTFOUND, "e2", "e5", empty}, // the move check refuses it
        {START, "Nf3", MOVETEXTFOUND, "g1", "f3", empty},
        {START, "nf3", MOVETEXTFOUND, "g1", "f3", empty},
        {START, "e4", MOVETEXTFOUND, "e2", "e4", empty},
        {START, "e4+", MOVETEXTFOUND, "e2", "e4", empty},
        {START, "Nf5", MOVETEXTNONE},
        {START, "Bb5", MOVETEXTNONE},
        {START, "hello", MOVETEXTNONE},
        {START, "", MOVETEXTNONE},
        {START, "O-O", MOVETEXTNONE},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", MOVETEXTFOUND, "e4", "d5", empty},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4xd5", MOVETEXTFOUND, "e4", "d5", empty},
        {passant, "exd6", MOVETEXTFOUND, "e5", "d6", empty},
        {twoKnights, "Nd2", MOVETEXTAMBIGUOUS},
        {twoKnights, "Nbd2", MOVETEXTFOUND, "b1", "d2", empty},
        {twoKnights, "N3d2", MOVETEXTFOUND, "f3", "d2", empty},
        {pinned, "Ne4", MOVETEXTFOUND, "c3", "e4", empty}, // illegal: the move check says so
        {promote, "e7e8q", MOVETEXTFOUND, "e7", "e8", queen},
        {promote, "e7-e8=N", MOVETEXTFOUND, "e7", "e8", knight},
        {promote, "e8=Q", MOVETEXTFOUND, "e7", "e8", queen},
        {promote, "e8r", MOVETEXTFOUND, "e7", "e8", rook},
        {promote, "e8", MOVETEXTFOUND, "e7", "e8", empty},
        {castle, "O-O", MOVETEXTFOUND, "e1", "g1", empty},
        {castle, "0-0-0", MOVETEXTFOUND, "e1", "c1", empty},
        {castle, "o-o-o", MOVETEXTFOUND, "e1", "c1", empty},
        {castle, "O-0", MOVETEXTNONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " / " + c.text);
        LoadFen(c.fen);
        SQUARETYPE from = -1, to = -1;
        PIECETYPE promotion = pawn;
        const int depth = Depth;
        EXPECT_EQ(ReadMoveText(c.text, &from, &to, &promotion), c.result);
        EXPECT_EQ(Depth, depth);
        if (c.result != MOVETEXTFOUND) continue;
        EXPECT_EQ(from, Sq(c.from));
        EXPECT_EQ(to, Sq(c.to));
        EXPECT_EQ(promotion, c.promotion);
    }
}

} // namespace
