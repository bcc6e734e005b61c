// The beep: a short tone through the desktop's sound server.
#pragma once

#include <string>
#include <vector>

// Plays a short generated tone (0.12 s of 880 Hz, fading) and returns at once. The tone
// goes to the desktop's
// sound server (PipeWire's player when its socket is there, else PulseAudio's); the
// display's bell rings only when no server or player can be reached. A beep asked for
// while the previous one still plays is dropped. `type` is kept for the hook; every
// type sounds alike.
void MessageBeep(unsigned type);

// Called instead of sounding, when set: tests count beeps through it.
using BeepHook = void (*)(unsigned type);

// Installs `hook` (null restores the real beep) and answers the one it replaces.
BeepHook SetBeepHook(BeepHook hook);

// For the tests of the beep itself. The tone as the player gets it on its standard
// input: a WAV file, 16-bit mono PCM at 22050 samples per second.
const std::string& BeepWave();
// The player to start instead of the session's (its program and arguments); null: the
// session's again; an empty list: no player, as without a sound server.
void SetBeepPlayer(const std::vector<std::string>* command);
// Called instead of the display's bell, when set; answers the hook it replaces.
using BellHook = void (*)();
BellHook SetBellHook(BellHook hook);
