// The settings file rules: defaults only for missing keys, numbers read from the start
// of a value, strings cut to the buffer, writes that keep the rest of the file.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quendal-profile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path IniPath() const { return root_ / "quendal" / "quendal.ini"; }
    void WriteIni(const std::string& text) {
        fs::create_directories(IniPath().parent_path());
        std::ofstream(IniPath(), std::ios::binary) << text;
    }
    std::string ReadIni() const {
        std::ifstream in(IniPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string GetString(const char* key, const char* def, int size = 81) {
        std::string out(size_t(size), '#');
        int n = GetPrivateProfileString("QUENDAL", key, def, out.data(), size, "quendal.ini");
        EXPECT_EQ(size_t(n), std::string(out.c_str()).size());
        return out.c_str();
    }

    fs::path root_;
};

TEST_F(ProfileTest, LivesInTheConfigDirectory) {
    EXPECT_EQ(ProfileDirectory(), (root_ / "quendal").string());
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(ProfileDirectory(), "/home/someone/.config/quendal");
}

TEST_F(ProfileTest, IntegerKeysFollowTheOldRules) {
    WriteIni("[Other]\nLevel=6\n\n[QUENDAL]\nLevel=12abc\nMaxLevel=abc\nSoundOn=\n"
             "Spaced =  7 \nNegative=-3\nhuge=99999999999\n");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"Level", 12},        // the number at the start of the value
        {"MaxLevel", 0},      // no number: 0, not the default
        {"SoundOn", 0},       // empty value: 0, not the default
        {"Spaced", 7},        // blanks around key and value do not count
        {"LEVEL", 12},        // names compare without case
        {"Negative", -3},     //
        {"huge", 2147483647}, // too large: the largest int
        {"Missing", 42},      // missing key: the default
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt("QUENDAL", c.key, 42, "quendal.ini"), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileInt("Nowhere", "Level", 42, "quendal.ini"), 42);
    EXPECT_EQ(GetPrivateProfileInt("QUENDAL", "Level", 42, "absent.ini"), 42);
}

TEST_F(ProfileTest, StringKeysAreCutToTheBuffer) {
    WriteIni("[QUENDAL]\r\nAverageTime=12.500000\r\nWhiteSquare=\r\n");
    EXPECT_EQ(GetString("AverageTime", "5.0"), "12.500000"); // CR LF lines read too
    EXPECT_EQ(GetString("WhiteSquare", "5.0"), "");          // empty is not missing
    EXPECT_EQ(GetString("BlackSquare", "5.0"), "5.0");
    EXPECT_EQ(GetString("AverageTime", "", 5), "12.5");
    EXPECT_EQ(GetString("AverageTime", "", 1), "");
    EXPECT_EQ(GetString("BlackSquare", "defaultish", 4), "def");
}

// The file is read in pieces of a few kilobytes: lines across a piece's end, a last line
// without its terminator, and the CR LF of the first line kept by a write.
TEST_F(ProfileTest, LinesAreFoundWhereverTheFileEnds) {
    const std::string longLine = "Notes=" + std::string(9000, 'x');
    struct Case {
        std::string text;
        const char* key;
        int expected;
    } cases[] = {
        {"[QUENDAL]\nLevel=7", "Level", 7},
        {"[QUENDAL]\r\nLevel=7\r\nMaxLevel=8", "MaxLevel", 8},
        {"[QUENDAL]\n" + longLine + "\nLevel=7\n", "Level", 7},
        {"[QUENDAL]\n" + std::string(4085, ';') + "\nLevel=7\n", "Level", 7},
        {"[QUENDAL]\n" + longLine, "Level", 42},
        {"", "Level", 42},
    };
    for (const Case& c : cases) {
        WriteIni(c.text);
        EXPECT_EQ(GetPrivateProfileInt("QUENDAL", c.key, 42, "quendal.ini"), c.expected)
            << c.text.substr(0, 40);
    }
    WriteIni("[QUENDAL]\r\nLevel=2");
    ASSERT_EQ(WritePrivateProfileString("QUENDAL", "MaxLevel", "23", "quendal.ini"), 1);
    EXPECT_EQ(ReadIni(), "[QUENDAL]\r\nLevel=2\r\nMaxLevel=23\r\n");
}

TEST_F(ProfileTest, WriteThenReadOnAFirstRun) {
    // Nothing there yet: the directory and the file are made.
    ASSERT_EQ(WritePrivateProfileString("QUENDAL", "AverageTime", "5.000000", "quendal.ini"), 1);
    ASSERT_EQ(WritePrivateProfileString("QUENDAL", "Level", "2", "quendal.ini"), 1);
    EXPECT_EQ(GetString("AverageTime", ""), "5.000000");
    EXPECT_EQ(GetPrivateProfileInt("QUENDAL", "Level", 9, "quendal.ini"), 2);
    EXPECT_EQ(ReadIni(), "[QUENDAL]\nAverageTime=5.000000\nLevel=2\n");
}

TEST_F(ProfileTest, WritingKeepsEverythingElseInPlace) {
    WriteIni("; kept comment\n[First]\nA=1\n\n[QUENDAL]\nLevel=2\nSoundOn=1\n\n[Last]\nZ=26\n");
    ASSERT_EQ(WritePrivateProfileString("quendal", "level", "5", "quendal.ini"), 1);
    ASSERT_EQ(WritePrivateProfileString("QUENDAL", "MaxLevel", "23", "quendal.ini"), 1);
    ASSERT_EQ(WritePrivateProfileString("New", "K", "v", "quendal.ini"), 1);
    EXPECT_EQ(ReadIni(), "; kept comment\n[First]\nA=1\n\n[QUENDAL]\nlevel=5\nSoundOn=1\n"
                         "MaxLevel=23\n\n[Last]\nZ=26\n\n[New]\nK=v\n");

    ASSERT_EQ(WritePrivateProfileString("QUENDAL", "SoundOn", nullptr, "quendal.ini"), 1);
    ASSERT_EQ(WritePrivateProfileString("First", nullptr, nullptr, "quendal.ini"), 1);
    EXPECT_EQ(ReadIni(), "; kept comment\n[QUENDAL]\nlevel=5\nMaxLevel=23\n\n[Last]\nZ=26\n\n"
                         "[New]\nK=v\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(IniPath().parent_path()), {}), 1);
}

TEST_F(ProfileTest, RefusesWhatWouldBreakTheFile) {
    WriteIni("[QUENDAL]\nLevel=2\n");
    EXPECT_EQ(WritePrivateProfileString("QUENDAL", "Level", "3\n[Evil]\nX=1", "quendal.ini"), 0);
    EXPECT_EQ(WritePrivateProfileString("QUENDAL", "A=B", "1", "quendal.ini"), 0);
    EXPECT_EQ(ReadIni(), "[QUENDAL]\nLevel=2\n");
}

TEST_F(ProfileTest, AWriteThatCannotBeMadeAnswersZero) {
    // A file where the settings directory should be: nothing can be written there.
    std::ofstream(root_ / "quendal") << "not a directory";
    EXPECT_EQ(WritePrivateProfileString("QUENDAL", "Level", "4", "quendal.ini"), 0);
    EXPECT_EQ(GetPrivateProfileInt("QUENDAL", "Level", 9, "quendal.ini"), 9);
}

} // namespace
