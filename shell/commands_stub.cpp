// Menu commands and arrange mode, until their own files exist.
#include "shell/quendal.h"

// filled by the menu commands
void TQdlWindow::CMRestoreGame(MSG&) {}
void TQdlWindow::CMSaveGame(MSG&) {}
void TQdlWindow::CMSaveGameAs(MSG&) {}
void TQdlWindow::IDMMovePieces(MSG&) {}
void TQdlWindow::IDMEasy(MSG&) {}
void TQdlWindow::IDMMoveTime(MSG&) {}
void TQdlWindow::IDMTotalTime(MSG&) {}
void TQdlWindow::IDMMatching(MSG&) {}
void TQdlWindow::IDMInfiniteSearch(MSG&) {}
void TQdlWindow::IDMPlySearch(MSG&) {}
void TQdlWindow::IDMMateSearch(MSG&) {}
void TQdlWindow::IDMDemo(MSG&) {}
void TQdlWindow::IDMPieceValues(MSG&) {}
void TQdlWindow::IDMSound(MSG&) {}
void TQdlWindow::IDMColors(MSG&) {}
void TQdlWindow::IDMReverseBoard(MSG&) {}
void TQdlWindow::IDMBestLine(MSG&) {}
void TQdlWindow::IDMPass(MSG&) {}
void TQdlWindow::IDMHint(MSG&) {}
void TQdlWindow::Help(MSG&) {}
void TQdlWindow::HowTo(MSG&) {}
void TQdlWindow::About(MSG&) {}
void TQdlWindow::EMDone(MSG&) {}
void TQdlWindow::EMClear(MSG&) {}
void TQdlWindow::EMCancel(MSG&) {}
void TQdlWindow::IDMWhiteTurn(MSG&) {}
void TQdlWindow::IDMBlackTurn(MSG&) {}
void TQdlWindow::DoEdit() {}
void TQdlWindow::NormalSetup() {}
void TQdlWindow::CreateEditBar() {}
