// The menu commands that open the colour, piece value and help windows.
#include "display/display.h"
#include "display/layout.h"
#include "shell/colors.h"
#include "shell/helpwind.h"
#include "shell/pvalue.h"
#include "shell/quendal.h"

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

// Modeless: each command opens a new window, which deletes itself when closed.
void TQdlWindow::Help(MSG&) {
    OpenHelpWindow(this);
}
