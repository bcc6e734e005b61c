#include "game/timelib.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "display/display.h"
#include "display/info.h"
#include "platform/messages.h"
#include "platform/window.h"

int16_t Colon = 1;
CLOCKTYPE ChessTime[2];
int16_t Running = 0;
COLORTYPE RunColor = white;

void InitChessTime() {
    InitTime(&ChessTime[white]);
    InitTime(&ChessTime[black]);
}

void StartChessTime(COLORTYPE color) {
    RunColor = color;
    Running = 1;
    StartTime(&ChessTime[color]);
    SetTimer(hWndMain, CLOCKTIMER, CLOCKPERIOD);
}

void StopChessTime() {
    if (!Running) return;
    StopTime(&ChessTime[RunColor]);
    KillTimer(hWndMain, CLOCKTIMER);
    Running = 0;
}

double CurrentTime(const CLOCKTYPE& clock) {
    int16_t hour1, min1, sec1, s100;
    CGetTime(&hour1, &min1, &sec1, &s100);
    if (clock.hour > hour1) hour1 += 24;
    return clock.totaltime + (s100 - clock.sec100) * 0.01 + (sec1 - clock.second) +
           (min1 - clock.minute) * 60.0 + (hour1 - clock.hour) * 3600.0;
}

void FormatClock(double seconds, int colon, char* out) {
    int min1 = int(seconds / 60);
    int sec1 = int(seconds - min1 * 60.0);
    std::snprintf(out, 16, "%2.2d%s%02d", min1, colon ? ":" : " ", sec1);
}

void DisplayTime() {
    // A stopped clock shows its total: a tick still queued when it stopped (a new game
    // zeroes the clocks, start times included) must not count the hours since midnight.
    const CLOCKTYPE& clock = ChessTime[RunColor];
    char text[16];
    FormatClock(Running ? CurrentTime(clock) : clock.totaltime, Colon, text);
    PrintClock(text);
    Colon = Colon ? 0 : 1;
}

// The program's first move gets about twice the time: the factor is 2 for m = 0 and 1
// for m = 1 to 40; later moves are not adjusted.
static double OpeningAdjustment(double wanted, int m) {
    if (m > 40) return wanted;
    return ((80 - m) / 40) * (wanted - 5) + 5;
}

double CalcWantedTime() {
    int m = MoveNo / 2;
    double own = ChessTime[ProgramColor].totaltime;
    double opp = ChessTime[Opponent].totaltime;
    switch (Level) {
        case normal:
        case easygame: {
            int timecontrol = ((m + 20) / 20) * 20;
            if (timecontrol < 40) timecontrol = 40;
            return OpeningAdjustment((timecontrol * AverageTime - own) / (timecontrol + 4 - m), m);
        }
        case fullgametime: return OpeningAdjustment((AverageTime * 60 - own) / 44, m);
        case infinite:
        case plysearch:
        case matesearch: return 1.0e6;
        case matching: {
            double wanted = MoveNo >= 2 ? opp / m : 5.0;
            wanted += (opp - own) * 0.25;
            return OpeningAdjustment(wanted, m);
        }
    }
    return WantedTime;
}

void StartAnalysis() {
    Analysis = 1;
    Opan = 0;
    if (CursorHand) {
        if (hWndMain) SetClassCursor(hWndMain, CursorHand);
        SetCursor(CursorHand);
    }
    WantedTime = CalcWantedTime();
}

static long SteadyTicks() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return long(ms * TICKSPERSECOND / 1000);
}

// The source Wait reads. SetTickSource.
static TICKSOURCE ticksource = SteadyTicks;

void SetTickSource(TICKSOURCE source) {
    ticksource = source ? source : SteadyTicks;
}

void Wait(int tenths) {
    long start = ticksource();
    // Sleeping between looks keeps the pause from burning a processor; a tick is 55 ms.
    while (ticksource() - start < 2L * tenths)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
