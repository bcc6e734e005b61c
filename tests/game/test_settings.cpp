// The settings file (read at start-up, written at quit) and the game log.
#include "tests/game/gamewindow.h"

#include <fstream>
#include <sstream>

#include "display/drag.h"
#include "game/talk.h"
#include "platform/menu.h"
#include "platform/profile.h"

namespace {

// The tests follow the settings between the engine's globals and the settings file, and the log to
// its directory. A test either writes a file, calls ReadSettings and looks at the globals, or
// changes a global, calls QuitProgram and looks at the file. The fixture removes the file and puts
// the globals back before and after each test, so a test starts as a first run does. The log tests
// start with StartUp or OpenLog, and read the log only after QuitProgram.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Settings : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        ini = ProfileDirectory() + "/" + INIFILENAME;
        // Removing a file that is not there is no error, so this works whether or not an earlier
        // run left one.
        std::filesystem::remove(ini);
        Builtin();
    }
    void TearDown() override {
        std::filesystem::remove(ini);
        // The globals outlive the fixture; without this, values read by one test would reach the
        // next.
        Builtin();
        GameWindowTest::TearDown();
    }
    // The values before any settings file is read.
    static void Builtin() {
        Level = easygame;
        AverageTime = 5.0;
        MaxLevel = 23;
        SoundOn = 1;
        ShowLastMove = 0;
        DragAndRelease = 1;
        BoardScale = 0; // none of the three: reading must set it
        const BYTE light[3] = {255, 255, 255}, dark[3] = {192, 0, 0};
        std::copy(light, light + 3, WhiteSquareColors);
        std::copy(dark, dark + 3, BlackSquareColors);
    }
    void WriteIni(const std::string& lines) {
        std::filesystem::create_directories(ProfileDirectory());
        // Opening the stream empties the old file, so only the given lines count. The temporary
        // stream closes at the end of the statement, so the text is on disk before ReadSettings
        // runs.
        std::ofstream(ini) << "[QUENDAL]\n" << lines;
    }
    std::string ini;
};

TEST_F(Settings, AFirstRunPlaysTheDefaultsAndWritesEveryKey) {
    ReadSettings();
    EXPECT_EQ(Level, easygame);
    EXPECT_EQ(AverageTime, 5.0);
    EXPECT_EQ(MaxLevel, 23);
    EXPECT_EQ(SoundOn, 1);
    // A colour byte is at most 255, so the sum reaches 3 * 255 only if all three are full. In the
    // same way the sum of 0 below needs both bytes to be 0.
    EXPECT_EQ(WhiteSquareColors[0] + WhiteSquareColors[1] + WhiteSquareColors[2], 3 * 255);
    EXPECT_EQ(BlackSquareColors[0], 192);
    EXPECT_EQ(BlackSquareColors[1] + BlackSquareColors[2], 0);

    QuitProgram();
    // Key by key in the order they are written.
    std::istringstream file(ReadText(ini));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(line);
    // A colour is one number with red in the lowest byte: 255 + 255 * 256 + 255 * 65536 =
    // 16777215, and 192 for a red of 192 alone. BoardScale was 0 before reading, so the 100 shows
    // that the default was applied.
    const std::vector<std::string> expected = {
        "[QUENDAL]",     "WhiteSquare=16777215", "BlackSquare=192",
        "Level=2",       "AverageTime=5.000000", "MaxLevel=23",
        "SoundOn=1",     "ShowLastMove=0",       "DragRelease=1",
        "BoardScale=100"};
    EXPECT_EQ(lines, expected);
}

TEST_F(Settings, ValuesAreReadWithTheirRules) {
    struct Case {
        const char* lines;
        // Called after ReadSettings; the lambdas capture nothing and look at the globals at that
        // moment.
        std::function<bool()> holds;
        const char* what;
    };
    // A value out of range falls back to the default and is not always clamped to the nearest
    // limit: AverageTime=100000 gives 5.0, not 99999. Level=x differs from Level=9, since text
    // without digits reads as 0, which is a valid level. BoardScale=1500 begins like the valid
    // 150, so a reading cut to three digits would show up here.
    const Case cases[] = {
        {"MaxLevel=40\n", [] { return MaxLevel == 23; }, "a depth over 23 is 23"},
        {"MaxLevel=7\n", [] { return MaxLevel == 7; }, "a depth is read"},
        {"MaxLevel=0\n", [] { return MaxLevel == 23; }, "no depth at all is the default"},
        {"Level=9\n", [] { return Level == easygame; }, "an unknown level is the default"},
        {"Level=-1\n", [] { return Level == easygame; }, "an unknown level is the default"},
        {"Level=4\n", [] { return Level == plysearch; }, "a level is read"},
        {"Level=x\n", [] { return Level == normal; }, "a present integer key without digits is 0"},
        {"AverageTime=12.5\n", [] { return AverageTime == 12.5; }, "a time is read"},
        {"AverageTime=\n", [] { return AverageTime == 5.0; }, "an empty time keeps 5.0"},
        {"AverageTime=nan\n", [] { return AverageTime == 5.0; }, "a time must be a number"},
        {"AverageTime=1e300\n", [] { return AverageTime == 5.0; }, "no time beyond the dialogs"},
        {"AverageTime=100000\n", [] { return AverageTime == 5.0; }, "no time beyond the dialogs"},
        {"AverageTime=99999\n", [] { return AverageTime == 99999; }, "the longest time is read"},
        {"AverageTime=-100\n", [] { return AverageTime == 5.0; }, "a time is positive"},
        {"AverageTime=0\n", [] { return AverageTime == 5.0; }, "a time is positive"},
        {"WhiteSquare=\n",
         [] { return WhiteSquareColors[1] == 255 && WhiteSquareColors[2] == 255; },
         "an empty colour keeps the light squares white"},
        {"WhiteSquare=65280\n",
         [] {
             // 65280 is 255 * 256, so only the middle byte, green, is set.
             return WhiteSquareColors[0] == 0 && WhiteSquareColors[1] == 255 &&
                    WhiteSquareColors[2] == 0;
         },
         "red, green, blue from the low bytes"},
        {"BlackSquare=8421376\n",
         [] {
             // 8421376 is 128 * 256 + 128 * 65536, so green and blue are 128 and red is 0.
             return BlackSquareColors[0] == 0 && BlackSquareColors[1] == 128 &&
                    BlackSquareColors[2] == 128;
         },
         "the dark squares alike"},
        {"BlackSquare=dark\n", [] { return BlackSquareColors[0] == 192; },
         "a colour that is no number keeps the built-in one"},
        {"SoundOn=0\n", [] { return SoundOn == 0; }, "sound off"},
        {"ShowLastMove=1\n", [] { return ShowLastMove == 1; }, "the last move framed"},
        {"SoundOn=1\n", [] { return ShowLastMove == 0 && DragAndRelease == 1; },
         "a file without the later switches: no frames, drag and release"},
        {"DragRelease=0\n", [] { return DragAndRelease == 0; }, "two presses only"},
        {"BoardScale=150\n", [] { return BoardScale == 150; }, "one and a half times"},
        {"BoardScale=200\n", [] { return BoardScale == 200; }, "twice the size"},
        {"BoardScale=175\n", [] { return BoardScale == 100; }, "only the menu's sizes"},
        {"BoardScale=1500\n", [] { return BoardScale == 100; }, "only the menu's sizes"},
        {"SoundOn=1\n", [] { return BoardScale == 100; }, "a file without the size: 100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Each case starts from the built-in values; otherwise a key missing from its lines would
        // keep what the case before had read.
        Builtin();
        WriteIni(c.lines);
        ReadSettings();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(Settings, SoundOffSurvivesTheNextStartAndUnchecksTheMenuItem) {
    HMENU menu = GetMenu(hWndMain);
    ASSERT_EQ(GetMenuState(menu, IDM_SOUND, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    SoundOn = 0;
    QuitProgram();
    // The fallback of 9 tells a missing key from a stored 0.
    EXPECT_EQ(GetPrivateProfileInt(INISECTION, "SoundOn", 9, INIFILENAME), 0);
    // Switched on again, so that the 0 after StartUp can only have come from the file.
    SoundOn = 1;
    StartUp();
    EXPECT_EQ(SoundOn, 0);
    EXPECT_EQ(GetMenuState(menu, IDM_SOUND, MF_BYCOMMAND) & MF_CHECKED, 0);
    QuitProgram();
}

TEST_F(Settings, TheTimeIsWrittenWithADecimalPointWhateverTheLocale) {
    AverageTime = 2.5;
    QuitProgram();
    char text[81];
    // With an empty fallback, a missing key fails the comparison instead of passing for a time.
    GetPrivateProfileString(INISECTION, "AverageTime", "", text, sizeof text, INIFILENAME);
    EXPECT_STREQ(text, "2.500000");
}

TEST_F(Settings, TheLogHoldsItsTitleAndReplacesAnEarlierOne) {
    const std::filesystem::path log = scratch / "XDG_STATE_HOME" / "quendal" / LOGFILENAME;
    std::filesystem::create_directories(log.parent_path());
    std::ofstream(log) << "an old log that is longer than the title\n";
    StartUp();
    QuitProgram();
    // The whole text is compared, so anything left of the earlier log would fail the test.
    EXPECT_EQ(ReadText(log),
              "\n            QUENDAL\n            ================================\n\n");
    EXPECT_FALSE(std::filesystem::exists(LOGFILENAME)) << "nothing in the current directory";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Settings, TheLogGoesToTheStateDirectoryWhichIsMadeWhenMissing) {
    struct Case {
        const char* state; // XDG_STATE_HOME, null for unset
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/state/of/the/user", "/state/of/the/user/quendal"},
        {nullptr, scratch / "home/.local/state/quendal"},
        {"relative/state", scratch / "home/.local/state/quendal"}, // only absolute counts
        {"", scratch / "home/.local/state/quendal"},
    };
    const char* home = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string previousHome = home ? home : "";
    // With HOME inside the scratch directory, the log opened below cannot land in the real home
    // directory.
    setenv("HOME", (scratch / "home").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "(unset)");
        if (c.state)
            setenv("XDG_STATE_HOME", c.state, 1);
        else
            unsetenv("XDG_STATE_HOME");
        // Only the path is asked for here; the loop opens no log, so the made-up absolute path
        // need not exist.
        EXPECT_EQ(LogDirectory(), c.expected.string());
    }
    // Both levels missing: made, and the log written there.
    ASSERT_TRUE(OpenLog());
    QuitProgram();
    // The title is 1 + 19 + 1 + 44 + 2 = 67 characters: a line break, the indented name, a break,
    // the indented rule and two breaks.
    EXPECT_EQ(ReadText(scratch / "home/.local/state/quendal" / LOGFILENAME).size(), 67u);
    setenv("HOME", previousHome.c_str(), 1);
}

TEST_F(Settings, ALogThatCannotBeOpenedIsShownOnceAndTheGameGoesOn) {
    // A directory with the log's name makes the open fail even for root, whom file permissions
    // would not stop.
    std::filesystem::create_directories(LogDirectory() + "/" + LOGFILENAME);
    EXPECT_FALSE(OpenLog());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to open log file.\nLogging disabled");
    EXPECT_EQ(boxes[0].caption, "Quendal");
    EXPECT_EQ(boxes[0].owner, nullptr);
    // The mask keeps only the icon bits of the box type, so the buttons and other flags do not
    // matter.
    EXPECT_EQ(boxes[0].type & 0xF0, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(OutputFile, nullptr);
}

} // namespace
