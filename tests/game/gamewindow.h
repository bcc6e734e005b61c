// What the window tests of game control share: the main window's frame with the panel,
// error dialogs, message boxes and beeps captured, a time of day and a tick counter the
// test sets, and a scratch current directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "display/boardwindow.h"
#include "display/display.h"
#include "display/info.h"
#include "display/layout.h"
#include "engine/clock.h"
#include "engine/fen.h"
#include "game/small.h"
#include "game/timelib.h"
#include "game/talk.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "tests/engine/helpers.h"

// The main window's frame: its error command records the text instead of showing a
// dialog; its menu bar has the "&Sound" item, checked as in the program's menu.
inline const MenuItem TestOptions[] = {{"&Sound", IDM_SOUND, MF_CHECKED}};
inline const MenuItem TestMenuBar[] = {{"&Options", 0, MF_POPUP, TestOptions}};

class TestMainWindow : public TBoardWindow {
public:
    TestMainWindow() : TBoardWindow(nullptr, "Quendal") { Attr.Menu = LoadMenu(TestMenuBar); }
    void EMError(MSG&) override { Errors.push_back(buf); }

    std::vector<std::string> Errors;
};

// A message box as the test saw it.
struct BoxSeen {
    HWND owner;
    std::string text, caption;
    UINT type;
};

// The time of day the clocks read.
struct FakeTimeOfDay {
    static inline int16_t hour, minute, second, sec100;
    static void Read(int16_t* h, int16_t* m, int16_t* s, int16_t* c) {
        *h = hour, *m = minute, *s = second, *c = sec100;
    }
    static void Set(int h, int m, int s, int c) {
        hour = int16_t(h), minute = int16_t(m), second = int16_t(s), sec100 = int16_t(c);
    }
};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new TestMainWindow;
        ASSERT_TRUE(window->Create());
        SetBeepHook([](unsigned) {});
        SetMessageBoxHook([this](HWND owner, const char* text, const char* caption, UINT type) {
            boxes.push_back({owner, text, caption, type});
            return 1;
        });
        FakeTimeOfDay::Set(12, 0, 0, 0);
        SetTimeSource(FakeTimeOfDay::Read);
        scratch = std::filesystem::temp_directory_path() /
                  ("quendal-game-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(scratch);
        // Each test its own settings, data and log directories: tests run side by side.
        for (auto& [name, previous] : previousDirs) {
            const char* value = std::getenv(name);
            previous = value ? value : "";
            setenv(name, (scratch / name).c_str(), 1);
        }
        ResetGameGlobals();
    }
    void TearDown() override {
        if (Running) KillTimer(hWndMain, CLOCKTIMER);
        Running = 0;
        SetTimeSource(nullptr);
        SetTickSource(nullptr);
        SetMessageBoxHook(nullptr);
        SetBeepHook(nullptr);
        std::filesystem::current_path(previousDir);
        for (auto& [name, previous] : previousDirs) setenv(name, previous.c_str(), 1);
        std::filesystem::remove_all(scratch);
        window->Destroy();
        delete window;
    }

    // A position from FEN with an empty record and stopped clocks, as the tests start.
    void Position(const std::string& fen) {
        LoadFen(fen);
        MoveNo = 0;
        InitChessTime();
        InitDisplay();
    }
    std::string MessageText() const { return window->TInfo->Message->GetText(); }
    std::string Path(const char* name) const { return (scratch / name).string(); }

    TestMainWindow* window = nullptr;
    std::vector<BoxSeen> boxes;
    std::filesystem::path scratch, previousDir;
    std::pair<const char*, std::string> previousDirs[3] = {
        {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", ""}};
};
