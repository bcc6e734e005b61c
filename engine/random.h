// The program's own 15-bit random generator, the same on every machine, used wherever a
// random number 0..32767 is wanted (the search's root noise, the book's choice).
#pragma once

#include <cstdint>

inline constexpr int RAND15MAX = 32767;

// Sets the state to seed.
void SRand15(uint32_t seed);
// Advances the state (state * 1103515245 + 12345 mod 2^32) and answers its bits 16-30.
int Rand15();
