// The beep never blocks or fails the caller, and tests can count it.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int beeps = 0;
void CountBeep(unsigned) {
    ++beeps;
}

TEST(MessageBeep, TheHookCountsInsteadOfSounding) {
    beeps = 0;
    BeepHook before = SetBeepHook(CountBeep);
    MessageBeep(0);
    MessageBeep(0x30);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(SetBeepHook(before), &CountBeep);
    MessageBeep(0); // the real beep again: the count stays
    EXPECT_EQ(beeps, 2);
}

TEST(MessageBeep, WithoutServerOrWindowSystemItReturnsQuietly) {
    // No sound server to reach and no application object for the bell.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    unsetenv("PULSE_SERVER");
    MessageBeep(0);
    SUCCEED();
}

} // namespace
