// The chess clocks on a time of day the test sets: intervals, midnight, the running
// display, the time budget of every level and the pause.
#include "tests/game/gamewindow.h"

namespace {

using Clocks = GameWindowTest;

std::string TimerText() {
    return TInfo->Timer->GetText();
}

// Black's clock starts at 23:59:59.50 and stops at 00:00:00.50, so the plain difference would be
// almost a day negative. The reading has to count as the next day to give 1.0 s.
TEST_F(Clocks, AnIntervalAcrossMidnightCountsAndTheNextOneToo) {
    InitChessTime();
    FakeTimeOfDay::Set(23, 59, 59, 50);
    StartChessTime(black);
    FakeTimeOfDay::Set(0, 0, 0, 50);
    EXPECT_NEAR(CurrentTime(ChessTime[black]), 1.0, 1e-9) << "the display sees the same";
    StopChessTime();
    EXPECT_NEAR(ChessTime[black].totaltime, 1.0, 1e-9);
    // The stored hour is expected as 24, not 0, which keeps this reading later than the one before
    // midnight.
    EXPECT_EQ(ChessTime[black].hour, 24);
    EXPECT_EQ(ChessTime[white].totaltime, 0.0);

    // This interval lies wholly after midnight, so the 24 left by the first one must not leak into
    // it: 120.25 s here plus the earlier 1.0 s make 121.25 s.
    FakeTimeOfDay::Set(0, 0, 3, 0);
    StartChessTime(black);
    FakeTimeOfDay::Set(0, 2, 3, 25);
    StopChessTime();
    EXPECT_NEAR(ChessTime[black].totaltime, 121.25, 1e-9);
}

TEST_F(Clocks, StopWithoutARunningClockDoesNothing) {
    InitChessTime();
    ChessTime[white].totaltime = 7.5;
    // RunColor names a side on purpose: a stop that ignored Running would have a clock to add time
    // to.
    RunColor = white;
    FakeTimeOfDay::Set(13, 0, 0, 0);
    StopChessTime();
    EXPECT_EQ(ChessTime[white].totaltime, 7.5);
    EXPECT_EQ(ChessTime[white].number, 0);
    EXPECT_EQ(Running, 0);
}

TEST_F(Clocks, OnlyTheClockOfTheSideToMoveRunsWithItsTimer) {
    InitChessTime();
    FakeTimeOfDay::Set(10, 0, 0, 0);
    StartChessTime(white);
    FakeTimeOfDay::Set(10, 0, 4, 0);
    StopChessTime();
    // KillTimer returns FALSE when no timer with that id exists, so the call also probes whether
    // the stop had already removed it.
    EXPECT_EQ(KillTimer(hWndMain, CLOCKTIMER), FALSE) << "the timer stops with the clock";
    StartChessTime(black);
    FakeTimeOfDay::Set(10, 0, 10, 0);
    StopChessTime();
    EXPECT_NEAR(ChessTime[white].totaltime, 4.0, 1e-9);
    EXPECT_NEAR(ChessTime[black].totaltime, 6.0, 1e-9);
}

TEST_F(Clocks, TheDisplayBlinksAndShowsAllMinuteDigits) {
    InitChessTime();
    ChessTime[white].totaltime = 187.0;
    FakeTimeOfDay::Set(9, 0, 0, 0);
    StartChessTime(white);
    // Fixes the blink phase. Every DisplayTime call below flips it, whether time has passed or
    // not, so the expected texts alternate between colon and blank.
    Colon = 1;
    FakeTimeOfDay::Set(9, 0, 0, 40);
    DisplayTime();
    EXPECT_EQ(TimerText(), "03:07");
    // 187 s plus 1.40 s is 188.40 s, shown as 3 minutes 8; fractions are cut off.
    FakeTimeOfDay::Set(9, 0, 1, 40);
    DisplayTime();
    EXPECT_EQ(TimerText(), "03 08");
    DisplayTime();
    EXPECT_EQ(TimerText(), "03:08");
    StopChessTime();
    FakeTimeOfDay::Set(9, 5, 0, 0);
    DisplayTime();
    EXPECT_EQ(TimerText(), "03 08") << "a stopped clock shows its total";
    InitChessTime();
    DisplayTime();
    EXPECT_EQ(TimerText(), "00:00") << "a late tick after a new game";

    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are truncated, so 59.99 stays 00:59. Minutes are padded to two digits but never
    // capped: 60005 s is 1000 minutes and 5 seconds.
    const Case cases[] = {{0, "00:00"},    {59.99, "00:59"}, {600, "10:00"},
                          {5999, "99:59"}, {6000, "100:00"}, {60 * 1000 + 5, "1000:05"}};
    for (const Case& c : cases) {
        char text[16];
        FormatClock(c.seconds, 1, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(Clocks, TheRunningDisplayAcrossMidnightMatchesTheClock) {
    InitChessTime();
    FakeTimeOfDay::Set(23, 58, 30, 0);
    StartChessTime(white);
    Colon = 1;
    FakeTimeOfDay::Set(0, 1, 0, 0);
    DisplayTime();
    EXPECT_EQ(TimerText(), "02:30");
    StopChessTime();
    EXPECT_NEAR(ChessTime[white].totaltime, 150.0, 1e-9);
}

TEST_F(Clocks, TheBudgetFollowsTheLevel) {
    struct Case {
        LEVELTYPE level;
        double average;
        int moveno;
        double own, opp; // the program's and the user's clock
        double wanted;
    };
    // MoveNo counts plies. At ply 2 one move is done: 40 moves at 5 s give 200 s, shared over the
    // 39 left plus 4, hence 200/43. At ply 82 the budget runs to move 60: 300 - 210 = 90 s over 19
    // + 4 moves. At plies 0 and 1 the distance from the average of 5 s is doubled. When matching,
    // the user's time per move is raised by a quarter of the user's lead in time used: 100/5 +
    // (100 - 60)/4 = 30 s.
    const Case cases[] = {
        {normal, 5.0, 0, 0, 0, 2 * (200.0 / 44 - 5) + 5}, // ~4.09: the first move doubled
        {normal, 5.0, 1, 0, 0, 2 * (200.0 / 44 - 5) + 5},
        {normal, 5.0, 2, 0, 0, 200.0 / 43},   // ~4.65
        {normal, 5.0, 82, 210, 0, 90.0 / 23}, // ~3.91: second time control, no adjustment
        {easygame, 5.0, 2, 0, 0, 200.0 / 43},
        {normal, 5.0, 2, 300, 0, (200.0 - 300) / 43}, // over the budget: negative
        {fullgametime, 5.0, 0, 0, 0, 2 * (300.0 / 44 - 5) + 5},
        {fullgametime, 5.0, 20, 100, 0, 200.0 / 44},
        {infinite, 5.0, 10, 0, 0, 1.0e6},
        {plysearch, 5.0, 10, 0, 0, 1.0e6},
        {matesearch, 5.0, 10, 0, 0, 1.0e6},
        {matching, 5.0, 0, 0, 0, 5.0}, // before the user's second move: from 5 s
        {matching, 5.0, 1, 0, 8, 2 * (5.0 + 2 - 5) + 5},
        {matching, 5.0, 10, 60, 100, 100.0 / 5 + 10},
    };
    ProgramColor = white;
    Opponent = black;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " moveno " << c.moveno);
        Level = c.level;
        AverageTime = c.average;
        MoveNo = int16_t(c.moveno);
        InitChessTime();
        ChessTime[white].totaltime = c.own;
        ChessTime[black].totaltime = c.opp;
        // Both flags start opposite to what StartAnalysis must leave, so the checks show that it
        // wrote them.
        Analysis = 0;
        Opan = 1;
        StartAnalysis();
        EXPECT_NEAR(WantedTime, c.wanted, 1e-9);
        EXPECT_EQ(Analysis, 1);
        EXPECT_EQ(Opan, 0);
    }
    // Checks the rounded figures quoted beside the table rows.
    EXPECT_NEAR(2 * (200.0 / 44 - 5) + 5, 4.09, 0.005);
    EXPECT_NEAR(200.0 / 43, 4.65, 0.005);
    EXPECT_NEAR(90.0 / 23, 3.91, 0.005);
    Level = easygame;
    AverageTime = 5.0;
    MoveNo = 0;
}

long tick;
// Each reading moves the time on by one tick, so a waiting loop ends after a fixed number of
// readings and no real time passes.
long CountingTicks() {
    return tick++;
}

TEST_F(Clocks, WaitPausesForTwoTicksATenth) {
    for (int tenths : {4, 6, 1}) {
        tick = 100;
        SetTickSource(CountingTicks);
        Wait(tenths);
        // The last value handed out is tick - 1 and the first was 100, so the difference is the
        // span Wait saw: 8 ticks for 4 tenths.
        EXPECT_EQ(tick - 1 - 100, 2 * tenths) << tenths << " tenths";
    }
}

} // namespace
