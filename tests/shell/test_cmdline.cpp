// The command line: the options answered without a window, and the game the program
// starts with when the file manager hands it one.
#include "tests/shell/commandwindow.h"

#include <cstdio>
#include <fstream>

#include "game/saverest.h"
#include "shell/cmdline.h"

namespace {

// What a stream received, read back after the call.
struct Captured {
    std::FILE* file = std::tmpfile();
    ~Captured() { std::fclose(file); }
    std::string Text() {
        std::string text;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
        return text;
    }
};

TEST(CommandLine, OptionsAreAnsweredAndAGameIsTaken) {
    const std::string version = std::string("quendal ") + QUENDALVERSION + "\n";
    struct Case {
        std::vector<const char*> args;
        bool exit;
        int status;
        const char* file;
        const char* out; // the start of what goes to standard output
        const char* err; // the start of what goes to standard error
    } cases[] = {
        {{}, false, 0, "", "", ""},
        {{"game.CHS"}, false, 0, "game.CHS", "", ""},
        {{"--help"}, true, 0, "", "Usage: quendal [OPTION]... [GAME]\n", ""},
        {{"-h", "game.CHS"}, true, 0, "", "Usage: quendal", ""},
        {{"--version"}, true, 0, "", version.c_str(), ""},
        {{"game.CHS", "--version"}, true, 0, "", version.c_str(), ""},
        {{"--bogus"}, true, 2, "", "", "quendal: unknown option '--bogus'\nTry 'quendal --help'"},
        {{"-x", "--help"}, true, 2, "", "", "quendal: unknown option '-x'"},
        {{"a.CHS", "b.CHS"}, true, 2, "", "", "quendal: one game at a time"},
        {{"--", "--help"}, false, 0, "--help", "", ""}, // a file may start with '-'
        {{"-"}, false, 0, "-", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("quendal")};
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        SCOPED_TRACE(testing::PrintToString(c.args));
        Captured out, err;
        CommandLine line = ParseCommandLine(int(argv.size()), argv.data(), out.file, err.file);
        EXPECT_EQ(line.exit, c.exit);
        EXPECT_EQ(line.status, c.status);
        EXPECT_EQ(line.file, c.file);
        const std::string said = out.Text(), complained = err.Text();
        EXPECT_TRUE(said.starts_with(c.out) && (said.empty() == !*c.out)) << said;
        EXPECT_TRUE(complained.starts_with(c.err) && (complained.empty() == !*c.err)) << complained;
    }
}

// The real application object with the file of its command line: its window comes up with
// the new game, then opens the file as "&Restore..." would.
class StartFileTest : public CommandTest {
protected:
    void Start(const char* file) {
        window->Destroy();
        delete window;
        TQdl app("QdlApp", 0, nullptr);
        app.StartFile = file;
        app.InitInstance();
        window = static_cast<TQdlWindow*>(app.MainWindow);
        app.MainWindow = nullptr; // the fixture's from now on
        ASSERT_NE(window, nullptr);
        window->QuitOnDestroy = FALSE;
        hwnd = window->HWindow();
        Pump();
    }
    void WriteGame(const char* name, const std::string& fen) {
        LoadFen(fen);
        SAVEBYTES bytes;
        EncodeGame(bytes);
        std::ofstream(scratch / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

TEST_F(StartFileTest, TheGameOfTheCommandLineIsRestored) {
    WriteGame("endgame.CHS", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    const std::string saved = Pieces(Board);
    Start("endgame.CHS");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Pieces(Board), saved);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(window->CurPlayer, black);
    EXPECT_EQ(window->Files.NewGame, 0);
    EXPECT_EQ(std::string(window->Files.FileName), Path("endgame.CHS")) << "made absolute";
}

TEST_F(StartFileTest, APgnFileIsImported) {
    // By its extension, in any case; its first game is read, with the moves of its score.
    std::ofstream(scratch / "open.PGN") << "[Event \"x\"]\n\n1. e4 e5 2. Nf3 *\n";
    Start("open.PGN");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Board[Sq("f3")].piece, knight);
    EXPECT_EQ(Board[Sq("e5")].piece, pawn);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(window->CurPlayer, black);
    EXPECT_EQ(window->Files.NewGame, 1) << "an imported game has no saved game's name";
}

TEST_F(StartFileTest, ARefusedFileIsReportedAndANewGameStarts) {
    const std::string start = Pieces(Board); // the fixture's window began a new game
    std::ofstream(scratch / "short.CHS") << "ten bytes!";
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"short.CHS", "Game not loaded: the file is not 906 bytes long."},
        {"missing.CHS", "File not found"},
        {"illegal.pgn", "Game not imported: Illegal move 2. e4."},
    };
    std::ofstream(scratch / "illegal.pgn") << "1. e4 e5 2. e4 *\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        errors.clear();
        UserMove("e2", "e4"); // to see that the start undoes it
        Start(c.file);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_EQ(Pieces(Board), start);
        EXPECT_EQ(Player, white);
        EXPECT_EQ(window->Files.NewGame, 1);
    }
}

} // namespace
