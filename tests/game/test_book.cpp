// The opening library: finding and reading the file, the lookup of the game, the biased
// choice among the replies, and files that are missing, too long, cut short or garbled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/movestr.h"
#include "engine/movgen.h"
#include "engine/random.h"
#include "game/book.h"
#include "game/small.h"
#include "tests/engine/helpers.h"
#include "tools/mkbook/bookgame.h"
#include "tools/mkbook/san.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A scratch path of this process: ctest runs the tests of this file side by side.
std::string Scratch(const std::string& name) {
    return testing::TempDir() + "quendal-" + std::to_string(getpid()) + "-" + name;
}

// Loads the bytes as the library through a file, as the program does.
void LoadBook(const std::vector<uint8_t>& bytes) {
    std::string path = Scratch("opening.lib");
    WriteBytes(path, bytes);
    ASSERT_EQ(ResetOpening(path), 1);
}

// A move given in algebraic notation in the current position, with its generator index.
MOVETYPE San(const std::string& san, int* index = nullptr) {
    MOVETYPE move = ZeroMove;
    int i = -1;
    std::string error;
    EXPECT_TRUE(FindSanMove(san, move, i, error)) << san << ": " << error;
    if (index) *index = i;
    return move;
}

int Index(const std::string& san) {
    int i;
    San(san, &i);
    return i;
}

// Plays the moves (algebraic, separated by blanks) from the current position.
void Play(const std::string& moves) {
    std::istringstream words(moves);
    for (std::string san; words >> san;) PlayRecordMove(San(san));
}

// Seeds the generator so that the choice's draw (rand() * 16 / 32768) comes out r.
void SeedChoice(int r) {
    for (uint32_t seed = 0;; seed++) {
        SRand15(seed);
        if (Rand15() * 16 / 32768 == r) {
            SRand15(seed);
            return;
        }
    }
}

struct Choice {
    int16_t ok;
    MOVETYPE move;
};

// The computer's book move in the current game for the draw r, as the move cycle makes it.
Choice ChooseWith(int r) {
    CalcLibNo();
    if (LibNo <= 0) return {0, ZeroMove};
    Depth = 0;
    SeedChoice(r);
    int16_t ok = FindOpeningMove();
    Depth = -1;
    return {ok, MainLine[0]};
}

std::string Text(const MOVETYPE& m) {
    return MoveStr(&m);
}

// The move's index in the generator's list of the current position, -1 when not listed.
int IndexOf(const MOVETYPE& m) {
    Depth++;
    InitMovGen();
    int index = 0;
    for (MovGen(); Next.movpiece != empty && !EqMove(Next, m); MovGen()) index++;
    Depth--;
    return Next.movpiece == empty ? -1 : index;
}

int reports = 0;
std::string reported;
void CountReport(const char* message) {
    reports++;
    reported = message;
}

class OpeningBook : public testing::Test {
protected:
    void SetUp() override {
        LibraryReport = CountReport;
        reports = 0;
        BookGameStart();
    }
    void TearDown() override { LibraryReport = nullptr; }
};

TEST_F(OpeningBook, TheBuiltBookGivesWhiteABookMoveForEveryDraw) {
    ASSERT_EQ(ResetOpening(QUENDAL_BOOK_FILE), 1);
    EXPECT_EQ(Openings[0], 255);
    std::vector<int> main = {Index("e4"), Index("d4"), Index("c4"), Index("Nf3")};
    for (int r = 0; r < 16; r++) {
        BookGameStart();
        Snapshot start;
        Choice choice = ChooseWith(r);
        ASSERT_EQ(choice.ok, 1) << "draw " << r;
        EXPECT_EQ(MainLine[1].movpiece, empty);
        EXPECT_EQ(MainEvalu, 0);
        EXPECT_TRUE(start.SameBoardAndLists());
        EXPECT_EQ(Depth, -1);
        EXPECT_EQ(MoveNo, 0);
        int index = IndexOf(choice.move);
        EXPECT_NE(std::find(main.begin(), main.end(), index), main.end()) << Text(choice.move);
        if (r == 0) {
            EXPECT_EQ(index, Index("e4")) << "the most played first move comes first";
        }
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(OpeningBook, AMissingFileIsReportedOnceAndGivesNoBook) {
    for (std::string path : {std::string(), testing::TempDir() + "no-such-dir/opening.lib"}) {
        reports = 0;
        EXPECT_EQ(ResetOpening(path), 0);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(reported, "Cannot find Openings Library");
        EXPECT_EQ(Openings[0], 0) << "a new game sees no library";
        BookGameStart(); // even with the book window open, nothing is found
        CalcLibNo();
        EXPECT_EQ(LibNo, 0);
        EXPECT_EQ(UseLib, 0);
    }
}

TEST_F(OpeningBook, AGameThatDidNotBeginAtTheStartIsNeverLookedUp) {
    ASSERT_EQ(ResetOpening(QUENDAL_BOOK_FILE), 1);
    // A set-up or loaded position: a fresh record without the start mark, even on the
    // starting position and with the book window open.
    ResetMoves();
    UseLib = 200;
    CalcLibNo();
    EXPECT_EQ(LibNo, 0);
    EXPECT_EQ(UseLib, 0);
    Play("e4");
    CalcLibNo();
    EXPECT_EQ(LibNo, 0);
}

TEST_F(OpeningBook, TakingMovesBackIntoTheBookUsesItAgain) {
    ASSERT_EQ(ResetOpening(QUENDAL_BOOK_FILE), 1);
    Play("e4 e5");
    CalcLibNo();
    ASSERT_GT(LibNo, 0);
    Play("h4"); // no named line plays this
    CalcLibNo();
    EXPECT_EQ(LibNo, 0);
    EXPECT_EQ(UseLib, 3);
    Play("Nc6");
    CalcLibNo();
    EXPECT_EQ(LibNo, 0) << "not searched again while MoveNo >= UseLib";
    TakeBackMove(&MovTab[Depth]);
    TakeBackMove(&MovTab[Depth]);
    EXPECT_EQ(MoveNo, 2);
    CalcLibNo();
    EXPECT_GT(LibNo, 0);
    EXPECT_EQ(UseLib, 200);
}

TEST_F(OpeningBook, RepliesBehindTheMarkerAreFollowedButNeverChosen) {
    // After 1. e4 the replies e5, c5, the marker, then e6 with the reply 2. d4.
    std::vector<uint8_t> book = {0, uint8_t(Index("e4") | LIBREPLIES | LIBLAST)};
    Play("e4");
    book.insert(book.end(), {uint8_t(Index("e5")), uint8_t(Index("c5")), LIBMARKER,
                             uint8_t(Index("e6") | LIBREPLIES | LIBLAST)});
    Play("e6");
    book.push_back(uint8_t(Index("d4") | LIBLAST));
    LoadBook(book);

    BookGameStart();
    Play("e4");
    int e5 = 0, c5 = 0;
    for (int r = 0; r < 16; r++) {
        Choice choice = ChooseWith(r);
        ASSERT_EQ(choice.ok, 1);
        e5 += EqMove(choice.move, San("e5"));
        c5 += EqMove(choice.move, San("c5"));
        EXPECT_FALSE(EqMove(choice.move, San("e6"))) << "draw " << r;
    }
    EXPECT_EQ(e5, 11) << "of two choosable replies the first comes 11 times in 16";
    EXPECT_EQ(c5, 5);

    Play("e6");
    for (int r = 0; r < 16; r++) {
        Choice choice = ChooseWith(r);
        ASSERT_EQ(choice.ok, 1);
        EXPECT_TRUE(EqMove(choice.move, San("d4"))) << Text(choice.move);
    }
}

TEST_F(OpeningBook, TheDrawPicksTheReplyByTheWeights) {
    // Eight first moves, indices 0 to 7; the draw r picks the reply p.
    LoadBook({0, 0, 1, 2, 3, 4, 5, 6, 7 | LIBLAST});
    const int expected[16] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6};
    for (int r = 0; r < 16; r++) {
        BookGameStart();
        Choice choice = ChooseWith(r);
        ASSERT_EQ(choice.ok, 1);
        EXPECT_EQ(IndexOf(choice.move), expected[r]) << "draw " << r;
    }
}

TEST_F(OpeningBook, OnlyTheFirst32000BytesAreUsed) {
    // Leaves of index 0 fill the list of first moves; the last one, 1. d4, has the reply
    // 1... e5. Where 1. d4 stands decides whether the game 1. d4 is in book.
    struct Case {
        int d4At;
        bool inBook;
    } cases[] = {{31998, true}, {31999, false}, {32000, false}};
    const uint8_t d4 = uint8_t(Index("d4") | LIBREPLIES | LIBLAST);
    for (const Case& c : cases) {
        std::vector<uint8_t> book(c.d4At, 0);
        book.push_back(d4);
        book.push_back(uint8_t(LIBLAST)); // index 0 stands for any reply here
        LoadBook(book);
        EXPECT_EQ(OpeningsSize, std::min<int>(book.size(), 32000));
        BookGameStart();
        Play("d4");
        CalcLibNo();
        EXPECT_EQ(LibNo > 0, c.inBook) << "1. d4 at byte " << c.d4At;
    }
}

// Every lookup and choice in a damaged library stays inside the bytes read (the sanitizer
// tree would catch any read beyond them), leaves the game as it was, and plays only legal
// moves.
void ProbeDamagedBook(const std::vector<uint8_t>& bytes, const std::string& what) {
    LoadBook(bytes);
    for (const char* game : {"", "e4", "e4 e5", "d4 Nf6 c4", "e4 c5 Nf3 d6 d4 cxd4"}) {
        for (int r = 0; r < 16; r += 5) {
            BookGameStart();
            Play(game);
            Snapshot before;
            int16_t moveNo = MoveNo;
            Choice choice = ChooseWith(r);
            EXPECT_TRUE(before.SameBoardAndLists()) << what << " after \"" << game << "\"";
            EXPECT_EQ(MoveNo, moveNo);
            EXPECT_EQ(Depth, -1);
            if (choice.ok) {
                EXPECT_GE(IndexOf(choice.move), 0) << what;
                EXPECT_FALSE(IllegalMove(choice.move)) << what;
            } else {
                EXPECT_EQ(LibNo, 0);
            }
        }
    }
}

TEST_F(OpeningBook, DamagedFilesEndTheBookQuietly) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
        {"empty file", {}},
        {"root only", {0}},
        {"a first move that promises replies", {0, 1 | LIBREPLIES}},
        {"a list that is never closed", {0, 1 | LIBREPLIES, 0, 0, 0}},
        {"only the marker", {0, LIBMARKER, LIBMARKER}},
        {"a reply index beyond the moves", {0, 1 | LIBREPLIES | LIBLAST, 62 | LIBLAST}},
        {"all bits set", std::vector<uint8_t>(300, 255)},
        {"all replies", std::vector<uint8_t>(300, LIBREPLIES | 1)},
        {"all closing", std::vector<uint8_t>(300, LIBLAST)},
    };
    SRand15(12345);
    for (int n = 0; n < 20; n++) {
        std::vector<uint8_t> noise(1 + Rand15() % 400);
        for (uint8_t& b : noise) b = uint8_t(Rand15());
        files.push_back({"noise " + std::to_string(n), noise});
    }
    std::vector<uint8_t> real = Bytes(QUENDAL_BOOK_FILE);
    ASSERT_GT(real.size(), 1000u);
    for (size_t length : {size_t(2), size_t(3), size_t(40), size_t(333), real.size() / 2})
        files.push_back({"the book cut to " + std::to_string(length) + " bytes",
                         std::vector<uint8_t>(real.begin(), real.begin() + length)});
    for (const auto& [what, bytes] : files) ProbeDamagedBook(bytes, what);
    EXPECT_EQ(reports, 0) << "a file that is there is not reported missing";
}

// ---------------------------------------------------------------------------------------
// Where the library is found.
// ---------------------------------------------------------------------------------------

TEST(LibraryDirs, FollowTheDataDirectoriesInOrder) {
    struct Case {
        const char *dataHome, *dataDirs, *home;
        std::vector<std::string> dirs;
    } cases[] = {
        {nullptr,
         nullptr,
         "/home/u",
         {"", "/home/u/.local/share/quendal", "/usr/local/share/quendal", "/usr/share/quendal",
          "/opt/q/bin/../share/quendal"}},
        {"/d",
         "/a:/b",
         "/home/u",
         {"", "/d/quendal", "/a/quendal", "/b/quendal", "/opt/q/bin/../share/quendal"}},
        // Relative and empty entries are not directories anyone meant.
        {"rel",
         "rel:/b::",
         "/home/u",
         {"", "/home/u/.local/share/quendal", "/b/quendal", "/opt/q/bin/../share/quendal"}},
        {"",
         "",
         nullptr,
         {"", "/usr/local/share/quendal", "/usr/share/quendal", "/opt/q/bin/../share/quendal"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryDirs(c.dataHome, c.dataDirs, c.home, "/opt/q/bin"), c.dirs)
            << (c.dataHome ? c.dataHome : "(unset)");
    EXPECT_EQ(LibraryDirs("/d", "/a", nullptr, "").back(), "/a/quendal");
}

TEST(LibraryDirs, TheFirstFileFoundWins) {
    fs::path root = Scratch("book-search");
    fs::remove_all(root);
    for (const char* dir : {"cwd", "home/quendal", "sys1/quendal", "sys2/quendal"})
        fs::create_directories(root / dir);
    fs::path cwd = fs::current_path();
    fs::current_path(root / "cwd");
    setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_DIRS", ((root / "sys1").string() + ":" + (root / "sys2").string()).c_str(), 1);

    // The build tree's book, beside the test's bin/, when no other is there.
    std::string found = FindLibraryFile();
    EXPECT_EQ(fs::canonical(found), fs::canonical(QUENDAL_BOOK_FILE));
    struct Step {
        const char* add;
        std::string expect;
    } steps[] = {
        {"sys2/quendal/opening.lib", (root / "sys2/quendal/opening.lib").string()},
        {"sys1/quendal/opening.lib", (root / "sys1/quendal/opening.lib").string()},
        {"home/quendal/opening.lib", (root / "home/quendal/opening.lib").string()},
        {"cwd/opening.lib", "opening.lib"},
    };
    for (const Step& step : steps) {
        WriteBytes((root / step.add).string(), {0});
        EXPECT_EQ(FindLibraryFile(), step.expect);
    }
    // A directory of that name is not a library.
    fs::remove(root / "cwd/opening.lib");
    fs::create_directory(root / "cwd/opening.lib");
    EXPECT_EQ(FindLibraryFile(), (root / "home/quendal/opening.lib").string());
    fs::current_path(cwd);
}

} // namespace
