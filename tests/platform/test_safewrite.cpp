// Replacing a file: through links, only where the user may write, keeping the file's
// permissions, and never leaving half a file or a pile of temporary files behind.
#include "platform/safewrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quendal-safewrite-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        chmod(dir_.c_str(), 0755);
        fs::remove_all(dir_);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static SAFEWRITE Write(const std::string& path, const std::string& text) {
        return WriteFileSafely(path.c_str(), text.data(), text.size());
    }
    int Entries() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir_)) n += e.is_regular_file() || e.is_symlink();
        return n;
    }
    static mode_t Mode(const std::string& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    // Runs check as this user, or, when the tests run as root (who may write every file),
    // in a child process as the user "nobody"; the file modes are what it tests.
    bool AsAnOrdinaryUser(const std::function<bool()>& check) {
        if (geteuid() != 0) return check();
        (void)!chown(Path("game").c_str(), NOBODY, NOBODY);
        pid_t child = fork();
        if (child == 0) _exit(setgid(NOBODY) == 0 && setuid(NOBODY) == 0 && check() ? 0 : 1);
        int status = 1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    static constexpr uid_t NOBODY = 65534;

    fs::path dir_;
};

TEST_F(SafeWrite, NewAndExistingFilesGetExactlyTheBytes) {
    EXPECT_EQ(Write(Path("new"), "first"), writeok);
    EXPECT_EQ(Read(Path("new")), "first");
    EXPECT_EQ(Write(Path("new"), "second, longer"), writeok);
    EXPECT_EQ(Read(Path("new")), "second, longer");
    EXPECT_EQ(Write(Path("new"), ""), writeok);
    EXPECT_EQ(Read(Path("new")), "");
    EXPECT_EQ(Entries(), 1) << "no temporary file is left";
}

// A link stays a link, and its target gets the bytes: relative, absolute and chained.
TEST_F(SafeWrite, LinksAreWrittenThroughToTheirTarget) {
    fs::create_directory(dir_ / "real");
    Put(Path("real/game"), "old");
    fs::create_symlink("real/game", dir_ / "relative");
    fs::create_symlink(dir_ / "relative", dir_ / "chained");
    fs::create_symlink("real/absent", dir_ / "dangling");
    struct Case {
        const char* link;
        const char* target;
    } cases[] = {{"relative", "real/game"}, {"chained", "real/game"}, {"dangling", "real/absent"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Write(Path(c.link), c.link), writeok);
        EXPECT_TRUE(fs::is_symlink(dir_ / c.link));
        EXPECT_EQ(Read(Path(c.target)), c.link);
    }
    int files = 0;
    for (auto& e : fs::directory_iterator(dir_ / "real")) files += e.is_regular_file();
    EXPECT_EQ(files, 2) << "only the two targets";
}

TEST_F(SafeWrite, ALinkLoopIsRefused) {
    fs::create_symlink("b", dir_ / "a");
    fs::create_symlink("a", dir_ / "b");
    EXPECT_EQ(Write(Path("a"), "x"), writenotopened);
    EXPECT_TRUE(fs::is_symlink(dir_ / "a") && fs::is_symlink(dir_ / "b"));
}

// Permissions, and the group where the user belongs to it; a read-only file is not
// replaced even though its directory could take a new one.
TEST_F(SafeWrite, TheFilesPermissionsAreKeptAndAReadOnlyFileIsRefused) {
    Put(Path("game"), "old");
    chmod(Path("game").c_str(), 0640);
    EXPECT_EQ(Write(Path("game"), "new"), writeok);
    EXPECT_EQ(Mode(Path("game")), 0640u);
    EXPECT_EQ(Read(Path("game")), "new");

    gid_t groups[64];
    int n = getgroups(64, groups);
    if (n > 0 && groups[n - 1] != getegid()) { // a second group of ours to give it
        ASSERT_EQ(chown(Path("game").c_str(), uid_t(-1), groups[n - 1]), 0);
        EXPECT_EQ(Write(Path("game"), "grouped"), writeok);
        struct stat st;
        ASSERT_EQ(stat(Path("game").c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, groups[n - 1]);
    }

    const std::string before = Read(Path("game"));
    chmod(Path("game").c_str(), 0444);
    chmod(dir_.c_str(), 0777); // the directory would take a new file
    EXPECT_TRUE(AsAnOrdinaryUser([&] {
        return Write(Path("game"), "replaced") == writenotopened && Read(Path("game")) == before &&
               Mode(Path("game")) == 0444u && Entries() == 1;
    }));
}

// Only a plain file is replaced; a FIFO without a reader must not make the write wait.
TEST_F(SafeWrite, WhatIsNoPlainFileIsRefused) {
    fs::create_directory(dir_ / "directory");
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    for (const char* name : {"directory", "fifo", "missing-dir/game"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Write(Path(name), "x"), writenotopened);
    }
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_EQ(Write("/dev/null", "x"), writenotopened);
}

TEST_F(SafeWrite, ADirectoryThatCannotBeWrittenLeavesTheFileAlone) {
    Put(Path("game"), "old");
    chmod(Path("game").c_str(), 0666);
    chmod(dir_.c_str(), 0555);
    EXPECT_TRUE(AsAnOrdinaryUser([&] {
        return Write(Path("game"), "new") == writenotopened && Read(Path("game")) == "old" &&
               Entries() == 1;
    }));
}

// Writers killed at any moment leave the old file or the new one, whole, and at most one
// temporary file, which the next write takes over.
TEST_F(SafeWrite, KilledWritesLeaveAWholeFileAndNoPileOfTemporaries) {
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_EQ(Write(Path("game"), a), writeok);
    for (int round = 0; round < 40; round++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) Write(Path("game"), round % 2 ? a : b);
        }
        usleep(useconds_t(500 + 300 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::string now = Read(Path("game"));
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        ASSERT_LE(Entries(), 2) << "round " << round;
    }
    EXPECT_EQ(Write(Path("game"), "last"), writeok);
    EXPECT_EQ(Entries(), 1);
}

// The settings file is written the same way: a linked profile stays linked.
TEST_F(SafeWrite, TheSettingsFileIsWrittenThroughItsLink) {
    Put(Path("shared.ini"), "[QUENDAL]\nLevel=2\n");
    fs::create_symlink(dir_ / "shared.ini", dir_ / "quendal.ini");
    std::string name = Path("quendal.ini");
    EXPECT_EQ(WritePrivateProfileString("QUENDAL", "Level", "4", name.c_str()), 1);
    EXPECT_TRUE(fs::is_symlink(dir_ / "quendal.ini"));
    EXPECT_EQ(Read(Path("shared.ini")), "[QUENDAL]\nLevel=4\n");
}

} // namespace
