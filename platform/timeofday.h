// Wall-clock time of day. (The steady tick counter for short pauses is GetTickCount,
// messages.h: the clock the message queue stamps its messages with.)
#pragma once

#include <cstdint>

// A moment of the local time of day.
struct TimeOfDay {
    int16_t hour;       // 0..23
    int16_t minute;     // 0..59
    int16_t second;     // 0..59 (a leap second shows as 59)
    int16_t hundredths; // 0..99
};

// The local time of day now, to the hundredth of a second.
TimeOfDay GetTimeOfDay();
