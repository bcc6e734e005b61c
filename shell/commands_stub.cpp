// Menu commands whose dialogs are not in yet.
#include "shell/quendal.h"

void TQdlWindow::IDMPieceValues(MSG&) {}
void TQdlWindow::IDMColors(MSG&) {}
void TQdlWindow::Help(MSG&) {}
