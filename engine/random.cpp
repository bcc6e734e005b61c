/*
 * Steps one file-wide linear congruential state, so equal seeds repeat.
 */
#include "engine/random.h"

static uint32_t randstate = 1;

void SRand15(uint32_t seed) {
    randstate = seed;
}

int Rand15() {
    randstate = randstate * 1103515245u + 12345u;
    // The dropped low bits have the shortest periods.
    return int((randstate >> 16) & 0x7FFF);
}
