// Definitions of the program-wide flags and settings declared in qdldefs.h. Their
// initial values are those before start-up reads the settings file.
#include "engine/qdldefs.h"

LEVELTYPE Level = easygame;
uint8_t MaxLevel = MAXPLY;
double AverageTime = 5.0;
double WantedTime = 0.0;
CLOCKTYPE ChessTime[2];
int16_t Running = 0;
COLORTYPE RunColor = white;
int16_t Analysis = 0;
int16_t Opan = 0;
int16_t AutoPlay = 0;
int16_t MultiMove = 0;
int16_t SingleStep = 0;
int16_t GameOver = 0;
char EndGameMessage[255];
COLORTYPE ProgramColor = white;
COLORTYPE ComputerColor = black;
int16_t MoveNo = 0;
int16_t InLibrary = 0;
int16_t GotValidMove = 0;
int16_t NoComputerMove = 0;
int16_t UseLib = 0;
int16_t LibNo = 0;
int16_t SoundOn = 1;
int16_t Turned = 0;
int16_t Editing = 0;
TURNTYPE WhoseTurn = 0;
int16_t MessageToPost = 0;
LINETYPE HintLine = {};
MAXTYPE HintEvalu = 0;
