// The engine's program-wide settings: what the search reads besides the position. The
// initial values are those before start-up reads the settings file.
#include "engine/qdldefs.h"

LEVELTYPE Level = easygame;
double WantedTime = 0.0;
int16_t Analysis = 0;
int16_t SingleStep = 0;
COLORTYPE ProgramColor = white;

void ResetEngineGlobals() {
    Level = easygame;
    WantedTime = 0.0;
    Analysis = 0;
    SingleStep = 0;
    ProgramColor = white;
    for (int piece = empty; piece <= pawn; piece++) PieceValue[piece] = InitialPieceValue[piece];
    SkipSearch = 0;
    ComputerThinking = 0;
}
