// The FEN reader: a refused text changes nothing; an accepted one gives a playable board.
#include <string>

#include "engine/fen.h"
#include "fuzz/fuzzcheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CalcAttackTab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetStartPosition();
    ENGINESTATE before = ENGINESTATE::Now();
    std::string error;
    if (!ReadFen(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(ENGINESTATE::Now() == before);
        return 0;
    }
    CheckPlayable();
    return 0;
}
