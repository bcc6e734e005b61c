// The saved-game loader: a refused file leaves the game as it was; an accepted one gives
// a playable board once the piece lists are built from it, as loading does.
#include <cmath>

#include "fuzz/fuzzcheck.h"
#include "game/saverest.h"
#include "game/small.h"
#include "game/timelib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CalcAttackTab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != SAVEFILESIZE) return 0; // refused by its length before anything is read
    SAVEBYTES bytes;
    std::memcpy(bytes.data(), data, size);
    SetStartPosition();
    ENGINESTATE before = ENGINESTATE::Now();
    if (!CheckSavedGame(bytes).empty()) {
        FUZZ_CHECK(ENGINESTATE::Now() == before);
        return 0;
    }
    DecodeGame(bytes);
    CalcPieceTab();
    ResetMoves();
    FUZZ_CHECK(Level >= normal && Level <= matching);
    FUZZ_CHECK(MaxLevel >= 1 && MaxLevel <= MAXPLY);
    FUZZ_CHECK(MoveNo >= 0 && AverageTime > 0 && AverageTime <= MAXAVERAGETIME);
    for (double t : {ChessClock.totaltime, ChessTime[white].totaltime, ChessTime[black].totaltime})
        FUZZ_CHECK(t >= 0 && t <= MAXCLOCKTIME);
    CheckPlayable();
    return 0;
}
