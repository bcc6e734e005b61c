// The beep: a short tone through the desktop's sound server.
#pragma once

// Plays a short generated tone and returns at once. The tone goes to the desktop's
// sound server (PipeWire's player when its socket is there, else PulseAudio's); the
// display's bell rings only when no server or player can be reached. A beep asked for
// while the previous one still plays is dropped. `type` is kept for the hook; every
// type sounds alike.
void MessageBeep(unsigned type);

// Called instead of sounding, when set: tests count beeps through it.
using BeepHook = void (*)(unsigned type);

// Installs `hook` (null restores the real beep) and answers the one it replaces.
BeepHook SetBeepHook(BeepHook hook);
