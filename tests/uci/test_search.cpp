// The search through the protocol: legal answers, mates, the time limits on the test
// clock (time there is work done), and commands that arrive while the engine thinks.
#include <algorithm>

#include "tests/uci/uciprocess.h"

static const char* const LegalMate2 =
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1";

// The bestmove line and the info line before it.
struct Answer {
    std::string best, ponder, lastinfo;
    std::vector<std::string> lines;
};

static Answer ReadAnswer(UciProcess& engine) {
    Answer a;
    a.lines = engine.ReadUntil("bestmove");
    a.best = WordAfter(a.lines.back(), "bestmove");
    a.ponder = WordAfter(a.lines.back(), "ponder");
    for (const std::string& line : a.lines)
        if (line.rfind("info depth", 0) == 0) a.lastinfo = line;
    return a;
}

static int64_t InfoNumber(const std::string& line, const char* key) {
    std::string word = WordAfter(line, key);
    return word.empty() ? -1 : std::stoll(word);
}

// The best move is legal, and so is the expected reply after it.
TEST(UciSearch, BestMoveAndPonderAreLegal) {
    const char* positions[] = {
        "startpos",
        "fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "fen rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", // mated
        "fen 4k3/8/8/8/8/8/3q4/4K3 w - - 0 1",                               // in check
        "fen k7/8/8/8/8/8/1r6/K7 w - - 0 1",                                 // one move
        "fen 8/P6k/8/8/8/8/8/K7 w - - 0 1",
        "fen rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "fen r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
        "fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", // stalemate
        "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    };
    UciProcess engine;
    engine.Ask("setoption name OwnBook value false");
    for (const char* position : positions) {
        engine.Send(std::string("position ") + position);
        std::set<std::string> legal = LegalMoves(engine);
        engine.Send("go depth 3");
        Answer a = ReadAnswer(engine);
        if (legal.empty()) {
            EXPECT_EQ(a.best, "0000") << position;
            continue;
        }
        ASSERT_TRUE(legal.count(a.best)) << position << "\n" << engine.Transcript();
        if (a.ponder.empty()) continue;
        engine.Send(std::string("position ") + position +
                    (std::string(position).find(" moves ") == std::string::npos ? " moves " : " ") +
                    a.best);
        EXPECT_TRUE(LegalMoves(engine).count(a.ponder)) << position << " " << a.best;
    }
}

TEST(UciSearch, MateScoresAndTheMateSearch) {
    struct Case {
        const char* position;
        const char* go;
        const char* best;  // "" = any legal move
        const char* score; // of the last info line
    } cases[] = {
        {LegalMate2, "go mate 2", "d5f6", "mate 2"},
        {LegalMate2, "go depth 5", "d5f6", "mate 2"},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go depth 3", "d1d8", "mate 1"},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1", "go depth 4", "", "cp"},
        // Black is mated next move whatever it does.
        {"k7/7p/1K6/8/8/8/8/6R1 b - - 0 1", "go depth 3", "", "mate -1"},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "go depth 3", "0000",
         "mate 0"},
    };
    UciProcess engine;
    for (const Case& c : cases) {
        engine.Send(std::string("position fen ") + c.position);
        engine.Send(c.go);
        Answer a = ReadAnswer(engine);
        if (*c.best) {
            EXPECT_EQ(a.best, c.best) << c.position << " " << c.go;
        }
        EXPECT_NE(a.lastinfo.find(std::string(" score ") + c.score), std::string::npos)
            << c.position << " " << c.go << "\n"
            << engine.Transcript();
    }
}

// Scores are centipawns from the side to move: a queen up is some nine pawns, and the same
// position with the other side to move has the sign turned.
TEST(UciSearch, ScoresAreCentipawnsForTheSideToMove) {
    struct Case {
        const char* position;
        int low, high;
    } cases[] = {
        {"6k1/8/8/8/8/8/1Q6/K7 w - - 0 1", 600, 1500},
        {"6k1/8/8/8/8/8/1Q6/K7 b - - 0 1", -1500, -600},
        {"1q4k1/8/8/8/8/8/8/K7 w - - 0 1", -1500, -600},
    };
    UciProcess engine;
    for (const Case& c : cases) {
        engine.Send(std::string("position fen ") + c.position);
        engine.Send("go depth 3");
        Answer a = ReadAnswer(engine);
        ASSERT_EQ(WordAfter(a.lastinfo, "score"), "cp") << c.position << ": " << a.lastinfo;
        int64_t cp = InfoNumber(a.lastinfo, "cp");
        EXPECT_GE(cp, c.low) << c.position << ": " << a.lastinfo;
        EXPECT_LE(cp, c.high) << c.position << ": " << a.lastinfo;
    }
}

// The moves of position reach the search as the game: a reply that would repeat a position
// for the third time is a draw, and a long run of reversible moves (the fifty-move rule
// coming near) pulls a won position's score towards a draw. From the FEN alone the queen
// goes to b7, where Kf8 would now be the third repetition.
TEST(UciSearch, TheSearchSeesTheGameBeforeThePosition) {
    const std::string position = "position fen 6k1/8/8/8/8/8/1Q6/K7 w - - 0 1 moves";
    std::string twice, twenty, ninetysix;
    for (int i = 0; i < 2; i++) twice += " b2b7 g8f8 b7b2 f8g8";
    for (const char* there : {"c2", "d2", "e2", "d2", "c2"})
        twenty += std::string(" b2") + there + " g8f8 " + there + "b2 f8g8";
    for (int i = 0; i < 24; i++) ninetysix += " b2c2 g8f8 c2b2 f8g8";
    UciProcess engine;
    auto search = [&](const std::string& moves) {
        engine.Send(position + moves);
        engine.Send("go depth 3");
        Answer a = ReadAnswer(engine);
        EXPECT_EQ(WordAfter(a.lastinfo, "score"), "cp") << a.lastinfo;
        return std::make_pair(a.best, InfoNumber(a.lastinfo, "cp"));
    };
    auto [fresh, score] = search("");
    ASSERT_EQ(fresh, "b2b7") << engine.Transcript();
    ASSERT_GT(score, 600);
    EXPECT_NE(search(twice).first, "b2b7") << engine.Transcript();
    int64_t near20 = search(twenty).second, near50 = search(ninetysix).second;
    EXPECT_LT(near20, score * 9 / 10) << engine.Transcript();
    EXPECT_GT(near20, score / 2) << engine.Transcript();
    EXPECT_LT(near50, score / 2) << engine.Transcript();
}

TEST(UciSearch, MateSearchWithoutAMateStillAnswers) {
    UciProcess engine;
    engine.Send(std::string("position fen ") + LegalMate2);
    std::set<std::string> legal = LegalMoves(engine);
    engine.Send("go mate 1");
    Answer a = ReadAnswer(engine);
    bool said = false;
    for (const std::string& line : a.lines) said |= line.find("no mate in 1") != std::string::npos;
    EXPECT_TRUE(said) << engine.Transcript();
    EXPECT_TRUE(legal.count(a.best)) << a.best;
}

TEST(UciSearch, DepthAndNodesLimitTheSearch) {
    UciProcess engine;
    engine.Send("position startpos moves e2e4 e7e5 g1f3");
    for (int depth : {1, 2, 4}) {
        engine.Send("go depth " + std::to_string(depth));
        Answer a = ReadAnswer(engine);
        EXPECT_EQ(InfoNumber(a.lastinfo, "depth"), depth) << a.lastinfo;
        for (const std::string& line : a.lines)
            if (line.rfind("info depth", 0) == 0) {
                EXPECT_LE(InfoNumber(line, "depth"), depth);
            }
    }
    engine.Send("go nodes 20000");
    Answer a = ReadAnswer(engine);
    int64_t nodes = InfoNumber(a.lastinfo, "nodes");
    EXPECT_GE(nodes, 20000) << a.lastinfo;
    EXPECT_LT(nodes, 21000) << a.lastinfo; // the nodes of one more move at most
}

// An info line is complete: depth, score, nodes, time and a principal line.
TEST(UciSearch, InfoLinesCarryTheirFields) {
    UciProcess engine;
    engine.Send("position startpos moves e2e4 e7e5");
    engine.Send("go depth 4");
    Answer a = ReadAnswer(engine);
    int infos = 0;
    for (const std::string& line : a.lines) {
        if (line.rfind("info depth", 0) != 0) continue;
        infos++;
        std::vector<std::string> w = Words(line);
        EXPECT_TRUE(WordAfter(line, "score") == "cp" || WordAfter(line, "score") == "mate") << line;
        EXPECT_GE(InfoNumber(line, "nodes"), 1) << line;
        EXPECT_GE(InfoNumber(line, "time"), 0) << line;
        EXPECT_FALSE(WordAfter(line, "pv").empty()) << line;
    }
    EXPECT_GE(infos, 4); // at least one per iteration
    // bestmove and ponder are the first two moves of the last line.
    std::vector<std::string> w = Words(a.lastinfo);
    auto pv = std::find(w.begin(), w.end(), "pv");
    ASSERT_GE(w.end() - pv, 3) << a.lastinfo;
    EXPECT_EQ(pv[1], a.best);
    EXPECT_EQ(pv[2], a.ponder) << a.lines.back();
}

// Test clock: every node takes 100 microseconds. movetime is kept to the hundredth.
TEST(UciSearch, MovetimeIsKept) {
    UciProcess engine(100);
    engine.Send(
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (int ms : {200, 1000, 3000}) {
        engine.Send("go movetime " + std::to_string(ms));
        Answer a = ReadAnswer(engine);
        int64_t used = InfoNumber(a.lastinfo, "time");
        EXPECT_LE(used, ms) << a.lastinfo;
        EXPECT_GE(used, ms / 2) << a.lastinfo; // and the time is used
        EXPECT_GT(InfoNumber(a.lastinfo, "depth"), 1) << a.lastinfo;
    }
}

// A movetime of a few milliseconds is kept, and used, as well as a long one (the search's
// own clock reads only hundredths). Test clock: 1 us a node, so the nodes of the answer
// are the microseconds it took.
TEST(UciSearch, MovetimeIsKeptFinerThanTheClockReads) {
    UciProcess engine(1);
    engine.Ask("setoption name OwnBook value false");
    for (const char* position :
         {"startpos moves e2e4 e7e5", "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        engine.Send(std::string("position ") + position);
        for (int ms : {1, 2, 3, 5, 7, 10, 12, 15, 25, 40, 100, 250}) {
            engine.Send("go movetime " + std::to_string(ms));
            Answer a = ReadAnswer(engine);
            int64_t us = InfoNumber(a.lastinfo, "nodes");
            EXPECT_LE(us, ms * 1000) << position << ", movetime " << ms << ": " << a.lastinfo;
            EXPECT_GE(us, ms * 1000 / 2) << position << ", movetime " << ms << ": " << a.lastinfo;
        }
    }
}

// The first iteration is always completed: a movetime shorter than it is answered right
// after it. Test clock: 20 ms a node.
TEST(UciSearch, MovetimeShorterThanTheFirstIterationAnswersAfterIt) {
    UciProcess engine(20000);
    engine.Send(
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    std::set<std::string> legal = LegalMoves(engine);
    engine.Send("go movetime 10");
    Answer a = ReadAnswer(engine);
    EXPECT_TRUE(legal.count(a.best)) << engine.Transcript();
    EXPECT_LE(InfoNumber(a.lastinfo, "depth"), 2) << a.lastinfo;
}

// A game clock is never overrun, also when it is nearly gone (the first iteration is then
// cut short), and a long clock is not spent on one move; the clock that counts is that of
// the side to move. Test clock: 100 us a node.
TEST(UciSearch, GameClockIsNeverOverrun) {
    static const char* const white =
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    static const char* const black =
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1";
    struct Case {
        const char* position;
        const char* go;
        int64_t most;      // ms the move may take on the test clock
        int64_t least = 0; // and at least takes: its own clock is not the other's
    } cases[] = {
        {white, "go wtime 60000 btime 60000", 60000 / 10},
        {white, "go wtime 60000 btime 60000 movestogo 1", 59950},
        {white, "go wtime 5000 btime 5000 winc 1000 binc 1000", 5000},
        {white, "go wtime 300 btime 60000", 300},
        {white, "go wtime 40 btime 60000", 40},
        {white, "go wtime 0 btime 60000", 10},
        {white, "go wtime -20 btime 60000", 10},
        {white, "go wtime 60000 btime 60000 movetime 500", 500},
        {black, "go wtime 60000 btime 300", 300},
        {black, "go wtime 60000 btime 40 winc 0 binc 0", 40},
        {black, "go wtime 100 btime 60000 movestogo 30", 60000 / 10, 500},
    };
    UciProcess engine(100);
    for (const Case& c : cases) {
        engine.Send(c.position);
        std::set<std::string> legal = LegalMoves(engine);
        engine.Send(c.go);
        Answer a = ReadAnswer(engine);
        EXPECT_TRUE(legal.count(a.best)) << c.go << "\n" << engine.Transcript();
        EXPECT_LE(InfoNumber(a.lastinfo, "time"), c.most) << c.go << ": " << a.lastinfo;
        EXPECT_GE(InfoNumber(a.lastinfo, "time"), c.least) << c.go << ": " << a.lastinfo;
    }
}

// A short game clock is shared out as finely as a long one: a move takes its share, the
// time and 40 increments over 44, and about one and a half times it at most (a root move
// that has begun is finished), neither less because the search's own clock steps by
// hundredths nor up to the hard limit of four shares. Test clock: 1 us a node, so the
// nodes are the microseconds.
TEST(UciSearch, ShortClocksAreSharedOutFinely) {
    struct Case {
        const char* go;
        int64_t share; // us
    } cases[] = {
        {"go wtime 100 btime 100", 100000 / 44},
        {"go wtime 200 btime 200", 200000 / 44},
        {"go wtime 400 btime 400", 400000 / 44},
        {"go wtime 100 btime 100 winc 5 binc 5", 300000 / 44},
    };
    UciProcess engine(1);
    engine.Ask("setoption name OwnBook value false");
    for (const char* position :
         {"startpos moves e2e4 e7e5", "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        engine.Send(std::string("position ") + position);
        for (const Case& c : cases) {
            engine.Send(c.go);
            Answer a = ReadAnswer(engine);
            int64_t us = InfoNumber(a.lastinfo, "nodes");
            EXPECT_LE(us, c.share * 3) << position << ", " << c.go << ": " << a.lastinfo;
            EXPECT_GE(us, c.share * 9 / 10) << position << ", " << c.go << ": " << a.lastinfo;
        }
    }
}

TEST(UciSearch, StopEndsAnInfiniteSearchWithALegalMove) {
    struct Case {
        const char* position;
    } cases[] = {
        {"startpos moves e2e4 e7e5"},
        {"fen k7/8/8/8/8/8/1r6/K7 w - - 0 1"},         // one move: done at once, waits
        {"fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"}, // a mate found: waits as well
    };
    UciProcess engine;
    for (const Case& c : cases) {
        engine.Send(std::string("position ") + c.position);
        std::set<std::string> legal = LegalMoves(engine);
        engine.Send("go infinite");
        // It is still thinking: a garbage line is explained, isready is answered, and no
        // bestmove comes.
        std::vector<std::string> said = engine.Ask("xyzzy");
        for (const std::string& line : said)
            EXPECT_NE(line.rfind("bestmove", 0), 0u) << c.position << ": " << line;
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& line) {
            return line.rfind("info string ", 0) == 0 && line.find("xyzzy") != std::string::npos;
        })) << engine.Transcript();
        engine.Send("stop");
        Answer a = ReadAnswer(engine);
        EXPECT_TRUE(legal.count(a.best)) << c.position << "\n" << engine.Transcript();
    }
}

TEST(UciSearch, PonderWaitsForPonderhitOrStop) {
    UciProcess engine(100);
    engine.Send("position startpos moves e2e4 e7e5 g1f3");
    std::set<std::string> legal = LegalMoves(engine);
    for (const char* end : {"ponderhit", "stop"}) {
        engine.Send("go ponder wtime 1000 btime 1000");
        for (const std::string& line : engine.Ask(""))
            EXPECT_NE(line.rfind("bestmove", 0), 0u) << end << ": " << line;
        engine.Send(end);
        Answer a = ReadAnswer(engine);
        EXPECT_TRUE(legal.count(a.best)) << end << "\n" << engine.Transcript();
    }
    // Pondering on an infinite search: after ponderhit it waits for stop, also when the
    // search has ended (a single legal move).
    engine.Send("position fen k7/8/8/8/8/8/1r6/K7 w - - 0 1");
    engine.Send("go ponder infinite");
    engine.Send("ponderhit");
    for (const std::string& line : engine.Ask(""))
        EXPECT_NE(line.rfind("bestmove", 0), 0u) << "ponder infinite: " << line;
    engine.Send("stop");
    EXPECT_EQ(ReadAnswer(engine).best, "a1b2") << engine.Transcript();
}

// After ponderhit the clock of the side to move at the root is shared out, wherever in the
// tree the search then stands. Test clock: 1 us a node; the ponderhit comes while the
// search is deep; Black, to move, has little time, White plenty.
TEST(UciSearch, PonderhitUsesTheClockOfTheSideToMove) {
    UciProcess engine(1);
    engine.Ask("setoption name OwnBook value false");
    for (int round = 0; round < 8; round++) {
        engine.Send("position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3");
        engine.Send("go ponder wtime 600000 btime 100");
        int64_t before = -1;
        for (std::string line; InfoNumber(line, "depth") < 4 + round % 2;) {
            line = engine.Read();
            ASSERT_NE(line.rfind("bestmove", 0), 0u) << engine.Transcript();
            ASSERT_NE(line, "<hung>");
            if (line.rfind("info depth", 0) == 0) before = InfoNumber(line, "time");
        }
        engine.Send("ponderhit");
        Answer a = ReadAnswer(engine);
        // before is the time of the last line seen, a little before the ponderhit.
        EXPECT_LE(InfoNumber(a.lastinfo, "time") - before, 100) << a.lastinfo;
    }
}

// A chess program that moves on without stop still gets its bestmove, then the new
// search runs in the new position.
TEST(UciSearch, NewPositionDuringASearchEndsIt) {
    UciProcess engine;
    engine.Send("position startpos moves e2e4");
    std::set<std::string> first = LegalMoves(engine);
    engine.Send("position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1");
    std::set<std::string> second = LegalMoves(engine);
    engine.Send("position startpos moves e2e4");
    engine.Send("go infinite");
    engine.Send("position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1");
    engine.Send("go depth 3");
    EXPECT_TRUE(first.count(ReadAnswer(engine).best)) << engine.Transcript();
    EXPECT_TRUE(second.count(ReadAnswer(engine).best)) << engine.Transcript();
}

TEST(UciSearch, QuitOrTheEndOfInputDuringASearchEndsTheEngine) {
    for (bool quit : {true, false}) {
        UciProcess engine;
        engine.Send("position startpos");
        engine.Send("go infinite");
        if (quit) {
            engine.Send("quit");
        } else {
            engine.CloseInput();
        }
        std::vector<std::string> lines = engine.ReadUntil("<eof>");
        EXPECT_EQ(lines.back(), "<eof>") << quit;
        EXPECT_EQ(engine.Wait(), 0) << quit;
    }
}
