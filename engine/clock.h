// The stop-watch record on the time of day, and the replaceable time-of-day source.
#pragma once

#include "engine/qdldefs.h"

// Reads the time of day: hours 0-23, minutes, seconds, hundredths.
using TIMESOURCE = void (*)(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100);

// Replaces the source (tests install a fake clock); nullptr restores the default, the
// local time of day carried on by a steady clock.
void SetTimeSource(TIMESOURCE source);

// The time of day from the current source.
void CGetTime(int16_t* hour, int16_t* minute, int16_t* second, int16_t* sec100);
// Sets every field of *clock to zero.
void InitTime(CLOCKTYPE* clock);
// A new interval starts now.
void StartTime(CLOCKTYPE* clock);
// Closes the current interval, adds it to the totals and starts the next one now.
// An interval that passed midnight is counted with the hour raised by 24.
void StopTime(CLOCKTYPE* clock);
