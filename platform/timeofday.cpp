/*
 * Splits a single reading of the real-time clock into local time fields, so seconds and hundredths
 * belong to the same instant.
 */
#include "platform/timeofday.h"

#include <algorithm>
#include <ctime>

TimeOfDay GetTimeOfDay() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    TimeOfDay t;
    t.hour = int16_t(local.tm_hour);
    t.minute = int16_t(local.tm_min);
    t.second = int16_t(std::min(local.tm_sec, 59));
    t.hundredths = int16_t(now.tv_nsec / 10000000);
    return t;
}
