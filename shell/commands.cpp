// The menu commands of the window itself: the mate search's move, "&Options", "&Display",
// the bar's "&Pass" and "H&int", and the boxes and windows of help, colours and piece
// values. Files, levels and arrange mode have modules of their own.
#include "display/display.h"
#include "display/layout.h"
#include "game/cycle.h"
#include "game/entry.h"
#include "game/talk.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "shell/about.h"
#include "shell/colors.h"
#include "shell/helpwind.h"
#include "shell/ids.h"
#include "shell/pvalue.h"
#include "shell/quendal.h"

static void CheckItem(HMENU menu, unsigned id, bool check) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED));
}

// The computer looks for a mate for the side to move and plays it; the user then plays
// the other side, as after "&Pass", so that the turn the computer hands back is his.
void TQdlWindow::IDMMateSearch(MSG&) {
    ChooseLevel(*this, matesearch);
    ComputerMovesForTheSideToMove();
}

// The demo plays inside ComputersTurn until Stop; the easy level (whose frames mark the
// user's pieces) is put aside meanwhile. Afterwards the user plays the side to move.
void TQdlWindow::IDMDemo(MSG&) {
    Input.PutDown();
    const bool easy = Level == easygame;
    if (easy) {
        Level = normal;
        HideAttacks();
    }
    AutoPlay = 1;
    ComputersTurn();
    GreyRedoWhenNothingLeft();
    if (easy) {
        Level = easygame;
        UpdateBoard();
    }
    CurPlayer = Player;
    ComputerColor = Opponent;
    PrintCurLevel();
}

void TQdlWindow::IDMSound(MSG&) {
    SoundOn = !SoundOn;
    CheckItem(hMenu, IDM_SOUND, SoundOn);
}

void TQdlWindow::IDMReverseBoard(MSG&) {
    Input.PutDown();
    Turned = !Turned;
    PrintBoard();
}

void TQdlWindow::IDMBestLine(MSG&) {
    ShowBestLine = !ShowBestLine;
    CheckItem(hMenu, IDM_BESTLINE, ShowBestLine);
    if (!ShowBestLine) ClearBestLine();
}

void TQdlWindow::IDMLastMove(MSG&) {
    ShowLastMove = !ShowLastMove;
    CheckItem(hMenu, IDM_LASTMOVE, ShowLastMove);
    UpdateBoard();
}

void TQdlWindow::IDMBoardSize(MSG& msg) {
    unsigned id = unsigned(msg.wParam);
    ApplyBoardScale(id == IDM_SIZE200 ? 200 : id == IDM_SIZE150 ? 150 : 100);
}

// The whole program at once; the artwork is loaded again for the new device scale.
void TQdlWindow::ApplyBoardScale(int percent) {
    BoardScale = int16_t(percent);
    CheckItem(hMenu, IDM_SIZE100, percent == 100);
    CheckItem(hMenu, IDM_SIZE150, percent == 150);
    CheckItem(hMenu, IDM_SIZE200, percent == 200);
    if (percent == ProgramScale()) return;
    SetProgramScale(percent);
    FreePieceBitmaps();
    LoadPieceBitmaps();
}

// The user takes the side not to move; the computer moves for the side he had.
void TQdlWindow::IDMPass(MSG&) {
    Input.PutDown();
    if (Level == easygame) HideAttacks();
    ComputerMovesForTheSideToMove();
}

// Finding the hint aligns the record on the current move, as a move does.
void TQdlWindow::IDMHint(MSG&) {
    Input.PutDown();
    FindHintMove();
    GreyRedoWhenNothingLeft();
    ShowHint();
}

// Modeless: each command opens a new window, which deletes itself when closed.
void TQdlWindow::Help(MSG&) {
    OpenHelpWindow(this);
}

void TQdlWindow::HowTo(MSG&) {
    RunHowToDialog(this);
}

void TQdlWindow::About(MSG&) {
    RunAboutDialog(this);
}

// The next search reads the new values (CalcPVTable), so nothing else is needed.
void TQdlWindow::IDMPieceValues(MSG&) {
    TPieceValueDialog dialog(this, "PIECEVALUEDLG");
    dialog.Execute();
}

// The board takes the new colours at once; the settings file gets them at exit.
void TQdlWindow::IDMColors(MSG&) {
    TColorsDialog dialog(this, "COLORSDIALOG");
    if (dialog.Execute() != IDOK) return;
    MakeSquareBrushes();
    PrintBoard();
}
