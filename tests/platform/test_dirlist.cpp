// What the file dialogs rely on: patterns, listings and reading a typed name.
#include "platform/dirlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The pattern must cover the whole name, so "abcd" fails against "abc". A star may stand for
// nothing, as in ".CHS", but a question mark takes exactly one character, so "G.CHS" fails against
// "G?.CHS".
TEST(MatchesPattern, WildcardsAndCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"GAME.CHS", "*.CHS", true},
        {"game.chs", "*.CHS", true},
        {"game.chs.bak", "*.CHS", false},
        {"a.b.chs", "*.CHS", true},
        {".CHS", "*.CHS", true},
        {"game.ch", "*.CHS", false},
        {"G1.CHS", "G?.CHS", true},
        {"G.CHS", "G?.CHS", false},
        {"anything", "*", true},
        {"", "*", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
        {"abc", "abc", true},
        {"abcd", "abc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(ResolvePath, WorksOutDotsWithoutTheFileSystem) {
    // Pins what "~" expands to. The setting stays for the rest of the test process.
    setenv("HOME", "/home/user", 1);
    struct Case {
        const char* dir;
        const char* path;
        const char* expected;
    } cases[] = {
        {"/a/b", "c", "/a/b/c"},   {"/a/b", "..", "/a"},
        {"/a/b", "../../..", "/"}, {"/a/b", "./c//d/", "/a/b/c/d"},
        {"/a/b", "/x/../y", "/y"}, {"/a", "~/games", "/home/user/games"},
        {"/a", "~", "/home/user"}, {"/", ".", "/"},
    };
    // Surplus ".." steps stop at the root: from "/a/b", "../../.." gives "/". An absolute path
    // ignores the directory it is combined with.
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.dir, c.path), c.expected) << c.path;
}

// Builds a small directory tree for each test. The process id in its name keeps test runs at the
// same time apart.
class DirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quendal-dirlist-" + std::to_string(::getpid()));
        // Clears anything an earlier run with the same process id left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Openings");
        fs::create_directories(root_ / "archive");
        fs::create_directories(root_ / ".hidden");
        for (const char* name : {"b.CHS", "a.chs", "notes.txt", ".secret.CHS"})
            std::ofstream(root_ / name) << "x";
        // One link leads to a directory and is listed as one. The other matches "*.CHS" but leads
        // nowhere and must be left out.
        fs::create_directory_symlink(root_ / "archive", root_ / "linked");
        fs::create_symlink(root_ / "missing.CHS", root_ / "dangling.CHS");
        dir_ = root_.string();
    }
    // remove_all deletes the links themselves, not what they point to.
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
    std::string dir_;
};

// The pattern applies to files alone; directories are listed whatever their name, apart from
// hidden ones. Sorting ignores case, since a plain byte order would put "Openings" before
// "archive".
TEST_F(DirectoryTest, ListsMatchingFilesAndSubdirectories) {
    DirectoryListing listing;
    ASSERT_TRUE(ListDirectory(dir_, "*.CHS", &listing));
    EXPECT_EQ(listing.files, (std::vector<std::string>{"a.chs", "b.CHS"}));
    EXPECT_EQ(listing.directories,
              (std::vector<std::string>{"..", "archive", "linked", "Openings"}));

    ASSERT_TRUE(ListDirectory("/", "*", &listing));
    EXPECT_TRUE(listing.directories.empty() || listing.directories.front() != "..");

    // The listing still holds the root's entries here, so a failed call has to empty it.
    EXPECT_FALSE(ListDirectory(dir_ + "/nowhere", "*", &listing));
    EXPECT_TRUE(listing.files.empty() && listing.directories.empty());
}

// An existing directory is recognised without a trailing slash, while a file need not exist:
// "game.CHS" is not in the tree and still counts as File.
TEST_F(DirectoryTest, ReadsWhatWasTypedIntoTheNameField) {
    struct Case {
        std::string typed;
        FileInputKind kind;
        std::string directory;
        std::string name;
    } cases[] = {
        {"  ", FileInputKind::Empty, dir_, ""},
        {"game.CHS", FileInputKind::File, dir_, "game.CHS"},
        {" archive/old.CHS ", FileInputKind::File, dir_ + "/archive", "old.CHS"},
        {"*.CHS", FileInputKind::Pattern, dir_, "*.CHS"},
        {"archive/*.txt", FileInputKind::Pattern, dir_ + "/archive", "*.txt"},
        {"archive", FileInputKind::Directory, dir_ + "/archive", ""},
        {"Openings/", FileInputKind::Directory, dir_ + "/Openings", ""},
        {"..", FileInputKind::Directory, root_.parent_path().string(), ""},
        {"/", FileInputKind::Directory, "/", ""},
    };
    for (const Case& c : cases) {
        FileInput in = InterpretFileInput(dir_, c.typed);
        EXPECT_EQ(in.kind, c.kind) << c.typed;
        EXPECT_EQ(in.directory, c.directory) << c.typed;
        EXPECT_EQ(in.name, c.name) << c.typed;
        if (c.kind == FileInputKind::File) {
            EXPECT_EQ(in.path, c.directory + "/" + c.name);
        }
    }
}

TEST_F(DirectoryTest, APathLongerThanTheBufferIsRefused) {
    // The longest accepted path has exactly MAX_FILE_PATH characters; one more letter gives
    // TooLong.
    std::string name(size_t(MAX_FILE_PATH) - dir_.size() - 1, 'n'); // dir + '/' + name = 159
    EXPECT_EQ(InterpretFileInput(dir_, name).kind, FileInputKind::File);
    EXPECT_EQ(InterpretFileInput(dir_, name).path.size(), size_t(MAX_FILE_PATH));
    EXPECT_EQ(InterpretFileInput(dir_, name + "x").kind, FileInputKind::TooLong);
}

} // namespace
