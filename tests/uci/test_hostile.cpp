// Input meant to hurt: perft that would run for hours, a book that is no file, lines
// without end, positions no game can reach. The engine explains and answers on.
#include <fstream>

#include <sys/stat.h>

#include "tests/uci/uciprocess.h"

// A perft of hours ends at stop (with the moves counted so far) and at quit.
TEST(UciHostile, PerftAnswersStopAndQuit) {
    UciProcess engine;
    engine.Send("go perft 9");
    engine.Send("stop");
    std::vector<std::string> lines = engine.ReadUntil("Nodes searched: ");
    EXPECT_TRUE(HasInfoString(lines, "perft stopped")) << engine.Transcript();
    engine.Send("isready");
    ASSERT_EQ(engine.Read(), "readyok") << "the engine answers on";

    engine.Send("go perft 9");
    engine.Send("isready");
    EXPECT_EQ(engine.Read(), "readyok") << "isready is answered during the count";
    engine.Send("quit");
    EXPECT_EQ(engine.Read(), "<eof>");
    EXPECT_EQ(engine.Wait(), 0);
}

// A new position or go without stop ends the count too, and then runs.
TEST(UciHostile, PerftEndsForTheNextCommand) {
    UciProcess engine;
    engine.Send("go perft 9");
    engine.Send("position startpos moves e2e4");
    engine.Send("go perft 1");
    std::vector<std::string> lines = engine.ReadUntil("Nodes searched: ");
    lines = engine.ReadUntil("Nodes searched: ");
    EXPECT_EQ(lines.back(), "Nodes searched: 20") << engine.Transcript();
}

// A book that is no regular file is refused before anything reads it: a FIFO without a
// writer would block for ever.
TEST(UciHostile, ABookFileThatIsNoRegularFileIsRefused) {
    std::string dir = testing::TempDir() + "uci-hostile-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    std::string fifo = dir + "/book.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    UciProcess engine;
    for (const std::string& path : {fifo, dir, std::string("/dev/stdin")}) {
        std::vector<std::string> said = engine.Ask("setoption name BookFile value " + path);
        EXPECT_TRUE(HasInfoString(said, "is not a regular file")) << path;
        engine.Send("position startpos");
        engine.Send("go movetime 50");
        std::vector<std::string> lines = engine.ReadUntil("bestmove");
        EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << path << "\n" << engine.Transcript();
    }
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
    unlink(fifo.c_str());
    rmdir(dir.c_str());
}

static long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Overlong lines are dropped as they come, without being kept, and reported once each.
TEST(UciHostile, LinesLongerThanAMegabyteAreDropped) {
    UciProcess engine;
    engine.Send("isready");
    ASSERT_EQ(engine.Read(), "readyok");
    long before = PeakKilobytes(engine.Pid());
    const std::string block(1 << 20, 'x');
    engine.SendRaw("position startpos moves ");
    for (int i = 0; i < 64; i++) engine.SendRaw(block); // 64 MB, no newline yet
    engine.SendRaw("\nposition startpos moves e2e4\n");
    engine.Send("go perft 1");
    std::vector<std::string> said = engine.ReadUntil("Nodes searched: ");
    EXPECT_TRUE(HasInfoString(said, "longer than 1048576 bytes was dropped")) << said.front();
    EXPECT_EQ(said.back(), "Nodes searched: 20") << "the next line is read as usual";
    long after = PeakKilobytes(engine.Pid());
    ASSERT_GT(before, 0);
    EXPECT_LT(after - before, 16 * 1024) << "kilobytes more at the peak";

    // A line of exactly the bound is still read.
    std::string longest = "isready" + std::string((1 << 20) - 7, ' ');
    engine.Send(longest);
    EXPECT_EQ(engine.Read(), "readyok");
}

// A pawn on its first or last rank is refused like any other impossible FEN.
TEST(UciHostile, AFenWithAPawnOnAnEndRankIsRefused) {
    UciProcess engine;
    engine.Send("position startpos moves e2e4");
    for (const char* fen : {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/p3K3 b - - 0 1"}) {
        std::vector<std::string> said = engine.Ask(std::string("position fen ") + fen);
        EXPECT_TRUE(HasInfoString(said, "pawn")) << fen << "\n" << engine.Transcript();
        EXPECT_TRUE(HasInfoString(said, "the position is unchanged")) << fen;
    }
    EXPECT_TRUE(LegalMoves(engine).count("e7e5")) << "still after 1. e4";
}
