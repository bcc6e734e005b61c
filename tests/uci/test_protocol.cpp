// The protocol itself: the handshake, positions handed over with their moves, perft,
// options and the book, and lines the engine cannot use.
#include <numeric>

#include "tests/uci/uciprocess.h"

static const char* const Kiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

TEST(UciProtocol, HandshakeNamesTheEngineAndItsOptions) {
    UciProcess engine;
    engine.Send("uci");
    std::vector<std::string> lines = engine.ReadUntil("uciok");
    ASSERT_EQ(lines.back(), "uciok") << engine.Transcript();
    EXPECT_EQ(lines.front(), "id name Quendal");
    auto has = [&](const std::string& prefix) {
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("id author "));
    EXPECT_TRUE(has("option name OwnBook type check default true"));
    EXPECT_TRUE(has("option name BookFile type string"));
    EXPECT_TRUE(has("option name Hash type spin"));
    EXPECT_TRUE(engine.Ask("ucinewgame").empty());
    engine.Send("quit");
    EXPECT_EQ(engine.Read(), "<eof>");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProtocol, EndOfInputEndsTheEngine) {
    UciProcess engine;
    engine.CloseInput();
    EXPECT_EQ(engine.Read(), "<eof>");
    EXPECT_EQ(engine.Wait(), 0);
}

// The moves of a position command are played through the game record: castling moves the
// rook and uses up the rights, en passant takes the pawn and only right away, a promotion
// makes the piece named.
TEST(UciProtocol, PositionPlaysItsMovesWithTheGameRules) {
    struct Case {
        const char* position;
        std::vector<const char*> present, absent;
        size_t count; // legal moves afterwards; 0 = not checked
    } cases[] = {
        {"startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6", {"e1g1", "e1f1", "e1e2"}, {"e1c1"}, 0},
        {"startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1 f8c5",
         {"f1e1", "g1h1", "d1e2"},
         {"h1g1", "e1g1", "h1f1"},
         0},
        // The king went away and came back: no castling any more.
        {"startpos moves e2e4 e7e5 g1f3 g8f6 f1e2 f8e7 e1f1 e8f8 f1e1 f8e8",
         {"e1f1", "h1g1", "h1f1"},
         {"e1g1"},
         0},
        {"startpos moves e2e4 a7a6 e4e5 d7d5", {"e5d6", "e5e6"}, {"e5f6"}, 0},
        {"startpos moves e2e4 a7a6 e4e5 d7d5 e5d6", {"e7d6", "c7d6", "d8d6"}, {"d5d4"}, 0},
        {"startpos moves e2e4 a7a6 e4e5 d7d5 b1c3 a6a5", {"e5e6"}, {"e5d6"}, 0},
        {"fen rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
         {"e5f6", "e5e6"},
         {"e5d6"},
         0},
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1", {"a7a8q", "a7a8r", "a7a8b", "a7a8n"}, {"a7a8"}, 7},
        // Black's king keeps g8 and h8 only beside a knight.
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8n", {"h7g8", "h7h8"}, {}, 5},
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8q", {"h7g7"}, {"h7g8", "h7h8"}, 3},
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8r", {"h7g7"}, {"h7g8", "h7h8"}, 3},
    };
    UciProcess engine;
    for (const Case& c : cases) {
        std::vector<std::string> said = engine.Ask(std::string("position ") + c.position);
        EXPECT_TRUE(said.empty()) << c.position << ": " << said.front();
        std::set<std::string> moves = LegalMoves(engine);
        for (const char* m : c.present) EXPECT_TRUE(moves.count(m)) << c.position << ": " << m;
        for (const char* m : c.absent) EXPECT_FALSE(moves.count(m)) << c.position << ": " << m;
        if (c.count) {
            EXPECT_EQ(moves.size(), c.count) << c.position;
        }
    }
}

// A game longer than the record keeps: the oldest moves fall off, the position is right.
TEST(UciProtocol, PositionWithALongGame) {
    std::string moves;
    for (int i = 0; i < 60; i++) moves += " g1f3 g8f6 f3g1 f6g8";
    UciProcess engine;
    EXPECT_TRUE(engine.Ask("position startpos moves" + moves + " e2e4").empty());
    std::set<std::string> legal = LegalMoves(engine);
    EXPECT_EQ(legal.size(), 20u);
    EXPECT_TRUE(legal.count("e7e5"));
    engine.Send("go depth 3");
    std::vector<std::string> lines = engine.ReadUntil("bestmove");
    EXPECT_TRUE(legal.count(WordAfter(lines.back(), "bestmove"))) << engine.Transcript();
}

// Castling stays lost once king or rook has moved, also when those moves lie further back
// than the record reaches, or when the FEN did not grant it that long ago.
TEST(UciProtocol, CastlingLostLongAgoStaysLost) {
    std::string shuffle;
    for (int i = 0; i < 26; i++) shuffle += " b1c3 b8c6 c3b1 c6b8";
    struct Case {
        std::string position;
        const char* absent;
    } cases[] = {
        {"startpos moves g1f3 g8f6 g2g3 g7g6 f1g2 f8g7 e1f1 e8f8 f1e1 f8e8" + shuffle, "e1g1"},
        {"fen rn2k2r/8/8/8/8/8/8/RN2K2R w Qq - 0 1 moves" + shuffle, "e1g1"},
    };
    UciProcess engine;
    for (const Case& c : cases) {
        EXPECT_TRUE(engine.Ask("position " + c.position).empty()) << engine.Transcript();
        std::set<std::string> legal = LegalMoves(engine);
        EXPECT_TRUE(legal.count("e1f1")) << c.position;
        EXPECT_FALSE(legal.count(c.absent)) << c.position;
        engine.Send("go depth 4");
        std::vector<std::string> lines = engine.ReadUntil("bestmove");
        std::string best = WordAfter(lines.back(), "bestmove");
        EXPECT_TRUE(legal.count(best)) << best << "\n" << engine.Transcript();
    }
}

// A move that cannot be played stops the moves there, says so, and keeps those before it.
TEST(UciProtocol, PositionStopsAtAMoveThatCannotBePlayed) {
    struct Case {
        const char* position;
        const char* said;   // part of the explanation
        const char* legal;  // a move of the position that is left
        const char* absent; // and one that is not
    } cases[] = {
        {"startpos moves e2e4 e7e4 d2d4", "e7e4", "e7e5", "d2d4"},
        {"startpos moves e2e4 e7e5 e1g1", "e1g1", "e1e2", "e7e6"},
        {"startpos moves e2e4 zz9 d7d5", "zz9", "d7d5", "d2d4"},
        {"startpos moves e2e4 e7e5 d2d4 e5d4 d4d5q", "d4d5q", "c2c3", "d7d6"},
        {"fen 4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1 moves e2d3", "king in check", "e1d1", "e2d3"},
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8k", "a7a8k", "a7a8q", "h7g7"},
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8", "a7a8", "a7a8n", "h7g7"},
    };
    UciProcess engine;
    for (const Case& c : cases) {
        std::vector<std::string> said = engine.Ask(std::string("position ") + c.position);
        EXPECT_TRUE(HasInfoString(said, c.said)) << c.position << "\n" << engine.Transcript();
        std::set<std::string> moves = LegalMoves(engine);
        EXPECT_TRUE(moves.count(c.legal)) << c.position;
        EXPECT_FALSE(moves.count(c.absent)) << c.position;
    }
}

TEST(UciProtocol, PerftCountsEveryRootMove) {
    struct Case {
        std::string position;
        int depth;
        size_t rootmoves;
        uint64_t nodes;
    } cases[] = {
        {"startpos", 0, 0, 1},
        {"startpos", 1, 20, 20},
        {"startpos", 3, 20, 8902},
        {"startpos moves e2e4 d7d5", 1, 31, 31},
        {(std::string("fen ") + Kiwipete).c_str(), 2, 48, 2039},
        {"fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3, 14, 2812},
        {"fen r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2, 6, 264},
        {"fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", 2, 0, 0}, // checkmated
    };
    UciProcess engine;
    for (const Case& c : cases) {
        engine.Send("position " + c.position);
        engine.Send("go perft " + std::to_string(c.depth));
        std::vector<std::string> lines = engine.ReadUntil("Nodes searched: ");
        ASSERT_EQ(lines.back(), "Nodes searched: " + std::to_string(c.nodes))
            << c.position << "\n"
            << engine.Transcript();
        uint64_t sum = 0;
        size_t rootmoves = 0;
        for (const std::string& line : lines) {
            size_t colon = line.find(": ");
            if (line.rfind("Nodes", 0) == 0 || colon == std::string::npos) continue;
            sum += std::stoull(line.substr(colon + 2));
            rootmoves++;
        }
        EXPECT_EQ(rootmoves, c.rootmoves) << c.position;
        if (c.depth > 0) {
            EXPECT_EQ(sum, c.nodes) << c.position;
        }
    }
}

// Lines it cannot use are explained and change nothing: the position stays, the engine
// answers on.
TEST(UciProtocol, GarbageIsExplainedAndIgnored) {
    struct Case {
        std::string line;
        const char* said; // part of the explanation; "" when silence is right
    } cases[] = {
        {"xyzzy", "xyzzy"},
        {"   ", ""},
        {"stop", ""},
        {"ponderhit", ""},
        {"position", "startpos or fen"},
        {"position middlegame", "startpos or fen"},
        {"position fen", "position"},
        {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "position"},
        {"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "position"},
        {"position fen rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "position"},
        {"position fen k7/8/8/8/8/8/8/KQQQQQQQQQQQQQQQQ w - - 0 1", "position"},
        {"setoption", "name"},
        {"setoption name Contempt value 10", "Contempt"},
        {"setoption name OwnBook value maybe", "maybe"},
        {"setoption name Hash value lots", "lots"},
        {"setoption name Hash value 64", ""},
        {"go perft 99", "perft"},
        {"go perft", "perft"},
        {"debug sideways", "debug"},
        {"register later", "registration"},
        {"\x01\x02\x7f\xff", "unknown command"},
        {std::string(20000, 'x'), "unknown command"},
        {"hello isready", "hello"},
    };
    UciProcess engine;
    const char* position = "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1";
    engine.Send(position);
    for (const Case& c : cases) {
        std::vector<std::string> said = engine.Ask(c.line);
        if (*c.said) {
            EXPECT_TRUE(HasInfoString(said, c.said)) << c.line << "\n" << engine.Transcript();
        } else {
            EXPECT_TRUE(said.empty()) << c.line << ": " << said.front();
        }
        EXPECT_EQ(LegalMoves(engine).size(), 7u) << "after " << c.line;
    }
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProtocol, GoExplainsWordsItCannotUseAndStillAnswers) {
    const char* lines[] = {
        "go depth x movetime 50",       "go depth -3 movetime 50", "go depth 2 sideways",
        "go depth 2 searchmoves a7a8q", "go depth movetime 50",    "go mate 0 depth 2",
        "go nodes 0 depth 2",
    };
    UciProcess engine;
    engine.Send("position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1");
    std::set<std::string> legal = LegalMoves(engine);
    for (const char* line : lines) {
        engine.Send(line);
        std::vector<std::string> said = engine.ReadUntil("bestmove");
        EXPECT_TRUE(HasInfoString(said, "go")) << line << "\n" << engine.Transcript();
        EXPECT_TRUE(legal.count(WordAfter(said.back(), "bestmove"))) << line << ": " << said.back();
    }
}

// From the starting position the book answers at once; without it, or with a book that
// cannot be found, the engine searches.
TEST(UciProtocol, OwnBookPlaysBookMovesFromTheStartingPosition) {
    UciProcess engine;
    engine.Ask(std::string("setoption name BookFile value ") + QUENDAL_BOOK_FILE);
    engine.Send("position startpos");
    std::set<std::string> legal = LegalMoves(engine);
    engine.Send("go wtime 60000 btime 60000");
    std::vector<std::string> lines = engine.ReadUntil("bestmove");
    EXPECT_TRUE(HasInfoString(lines, "book move")) << engine.Transcript();
    EXPECT_TRUE(legal.count(WordAfter(lines.back(), "bestmove"))) << lines.back();
    // Also an ordinary info line with the move as its line, for the programs that check.
    ASSERT_GE(lines.size(), 2u);
    const std::string& info = lines[lines.size() - 2];
    EXPECT_EQ(info.rfind("info depth 1 score cp 0 ", 0), 0u) << info;
    EXPECT_EQ(WordAfter(info, "pv"), WordAfter(lines.back(), "bestmove")) << info;

    // Not from a position set up by FEN, even the starting one.
    engine.Send(std::string("position fen ") +
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    engine.Send("go movetime 50");
    lines = engine.ReadUntil("bestmove");
    EXPECT_FALSE(HasInfoString(lines, "book move")) << engine.Transcript();

    engine.Ask("setoption name OwnBook value false");
    engine.Send("position startpos");
    engine.Send("go movetime 50");
    lines = engine.ReadUntil("bestmove");
    EXPECT_FALSE(HasInfoString(lines, "book move")) << engine.Transcript();
    EXPECT_TRUE(legal.count(WordAfter(lines.back(), "bestmove"))) << lines.back();

    engine.Ask("setoption name OwnBook value true");
    engine.Ask("setoption name BookFile value /nonexistent/dir with blanks/opening.lib");
    engine.Send("go movetime 50");
    lines = engine.ReadUntil("bestmove");
    EXPECT_TRUE(HasInfoString(lines, "Cannot find Openings Library")) << engine.Transcript();
    EXPECT_TRUE(legal.count(WordAfter(lines.back(), "bestmove"))) << lines.back();
}
