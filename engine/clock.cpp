#include "engine/clock.h"

#include <chrono>
#include <ctime>

// The local time of day at the first reading, carried on by the steady clock: a change
// of the wall clock while the program runs (daylight saving, the user or the network
// setting the time) would otherwise add or take an hour from a move, and a search that
// saw its time run backwards would think on far beyond its allowance.
static void SystemTime(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100) {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    static const milliseconds startOfDay = [] {
        auto now = system_clock::now();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        auto sub = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
        return hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + sub;
    }();
    auto ms = (startOfDay + duration_cast<milliseconds>(steady_clock::now() - start)).count() %
              (24 * 3600 * 1000);
    *hour = int16_t(ms / 3600000);
    *minute = int16_t(ms / 60000 % 60);
    *second = int16_t(ms / 1000 % 60);
    *sec100 = int16_t(ms / 10 % 100);
}

// The source CGetTime reads. SetTimeSource.
static TIMESOURCE timesource = SystemTime;

void SetTimeSource(TIMESOURCE source) {
    timesource = source ? source : SystemTime;
}

void CGetTime(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100) {
    timesource(hour, minute, second, sec100);
}

void InitTime(CLOCKTYPE* clock) {
    *clock = CLOCKTYPE{};
}

void StartTime(CLOCKTYPE* clock) {
    CGetTime(&clock->hour, &clock->minute, &clock->second, &clock->sec100);
}

void StopTime(CLOCKTYPE* clock) {
    int16_t hour1, min1, sec1, s100;
    CGetTime(&hour1, &min1, &sec1, &s100);
    if (clock->hour > hour1) hour1 += 24;
    clock->totalhours += hour1 - clock->hour;
    clock->totmin += min1 - clock->minute;
    clock->totalsecs += sec1 - clock->second;
    clock->tots100 += s100 - clock->sec100;
    clock->number++;
    clock->totaltime += (s100 - clock->sec100) * 0.01 + (sec1 - clock->second) +
                        (min1 - clock->minute) * 60.0 + (hour1 - clock->hour) * 3600.0;
    clock->hour = hour1;
    clock->minute = min1;
    clock->second = sec1;
    clock->sec100 = s100;
}
