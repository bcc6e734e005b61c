// Demo play: game after game inside one command, with a stack that does not grow from
// one game to the next; Stop ends it after the current move.
#include <algorithm>
#include <cstdint>
#include <map>

#include "game/cycle.h"
#include "shellfixture.h"

// The shallowest poll of each demo game: the search's root level, reached through the
// same calls in every game unless the move cycle nests its rounds.
static std::map<long, uintptr_t> shallowestPoll;

__attribute__((noinline)) static void NoteStack() {
    uintptr_t frame = uintptr_t(__builtin_frame_address(0));
    uintptr_t& seen = shallowestPoll[DemoGames];
    seen = std::max(seen, frame);
}

TEST_F(ShellTest, TwoHundredDemoGamesAtDepthTwoKeepTheStackBounded) {
    Level = plysearch;
    MaxLevel = 2;
    SoundOn = 0;
    // Some 17000 moves: what is drawn does not matter here, so the window is hidden and
    // the best line is not shown, which halves the time the games take.
    ShowWindow(hwnd, SW_HIDE);
    ShowBestLine = 0;
    shallowestPoll.clear();
    const long first = DemoGames;
    bool stopped = false;
    onPoll = [&] {
        NoteStack();
        if (!stopped && DemoGames - first > 200) {
            Command(IDM_STOP);
            stopped = true;
        }
    };
    AutoPlay = 1;
    window->ComputersTurn();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(AutoPlay, 0);
    ASSERT_TRUE(shallowestPoll.count(first + 5));
    ASSERT_TRUE(shallowestPoll.count(first + 200));
    EXPECT_EQ(shallowestPoll[first + 200], shallowestPoll[first + 5]);
    // After Stop the game goes on as a normal one, the user to move.
    EXPECT_EQ(WhoseTurn, 0);
    EXPECT_TRUE(MenuShows(CM_NEWGAME));
    ShowBestLine = 1;
}

// Each demo game ends at one of its limits and the next begins at once.
TEST_F(ShellTest, DemoGamesEndAtTheirLimits) {
    Level = plysearch;
    MaxLevel = 1;
    SoundOn = 0;
    const long first = DemoGames;
    int longest = 0;
    onPoll = [&] {
        longest = std::max<int>(longest, MoveNo);
        if (DemoGames - first >= 3) Command(IDM_STOP);
    };
    AutoPlay = 1;
    window->ComputersTurn();
    EXPECT_GE(DemoGames - first, 3);
    EXPECT_LE(longest, DEMOMOVES);
}
