// The PGN reader: a refused text changes nothing (the board, the record, the score); an
// accepted one gives a playable board whose score replays to it.
#include <string>

#include "fuzz/fuzzcheck.h"
#include "game/pgn.h"
#include "game/position.h"
#include "game/score.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CalcAttackTab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetStartPosition();
    ScoreStart();
    ENGINESTATE before = ENGINESTATE::Now();
    const std::string fen = ScoreFen();
    const int16_t lost[2] = {LostCastling[white], LostCastling[black]};
    PGNERROR error;
    if (!ReadPgn(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        FUZZ_CHECK(!error.reason.empty());
        FUZZ_CHECK(ENGINESTATE::Now() == before);
        FUZZ_CHECK(LostCastling[white] == lost[white] && LostCastling[black] == lost[black]);
        FUZZ_CHECK(Score.played == 0 && ScoreFen() == fen);
        return 0;
    }
    FUZZ_CHECK(Score.played == Score.moves.size());
    FUZZ_CHECK(ScoreSan().size() == Score.played);
    // What the board shows can be read again as a FEN.
    POSITION position;
    FUZZ_CHECK(ParseFen(ScoreFen(), position, nullptr));
    CheckPlayable();
    return 0;
}
