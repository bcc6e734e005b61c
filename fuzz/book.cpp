// The opening-library walker: every walk stays inside the bytes read, and every book move
// it answers is legal. The input is the library file; the game follows the book from the
// starting position as far as it goes.
#include <string>
#include <unistd.h>

#include "fuzz/fuzzcheck.h"
#include "game/book.h"

static std::string libraryfile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CalcAttackTab();
    libraryfile = "/tmp/quendal-fuzz-book-" + std::to_string(getpid()) + ".lib";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!WriteInputFile(libraryfile, data, size)) return 0;
    ResetOpening(libraryfile);
    std::remove(libraryfile.c_str());
    SetStartPosition();
    SRand15(1);
    for (int ply = 0; ply < 40; ply++) {
        CalcLibNo();
        if (LibNo <= 0) break;
        Depth = 0;
        int16_t found = FindOpeningMove();
        Depth = -1;
        if (!found) break;
        FUZZ_CHECK(LegalNow(MainLine[0]));
        PlayGameMove(MainLine[0]);
        FUZZ_CHECK(BoardConsistent());
    }
    CheckPlayable();
    return 0;
}
