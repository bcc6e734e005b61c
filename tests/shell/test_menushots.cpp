// Pictures of arrange mode and of the dialogs of the menu commands, for the
// documentation; not part of the normal run. The directory comes from QUENDAL_SHOTS:
//   QUENDAL_SHOTS=docs/screenshots QT_QPA_PLATFORM=offscreen
//       build/bin/shell_test_menushots --gtest_also_run_disabled_tests
#include <cstdlib>
#include <fstream>

#include "commandwindow.h"
#include "display/edit.h"
#include "shell/filedlg.h"

class MenuShots : public CommandTest {
protected:
    std::string Shot(const char* name) const {
        const char* dir = std::getenv("QUENDAL_SHOTS");
        return std::string(dir ? dir : ".") + "/" + name;
    }
    // Queues an answer that saves the dialog's picture, then leaves it with Escape.
    void Picture(const char* name, std::function<void(HWND)> before = nullptr) {
        answers.push_back([this, name, before](HWND dialog) {
            if (before) before(dialog);
            ProcessPendingMessages();
            EXPECT_TRUE(SaveWindowImage(dialog, Shot(name).c_str())) << name;
            SimulateKey(dialog, VK_ESCAPE);
        });
    }
};

TEST_F(MenuShots, DISABLED_ArrangeModeAndDialogs) {
    std::filesystem::create_directories(scratch / "games" / "openings");
    for (const char* file : {"games/Evans gambit.CHS", "games/endgame.CHS", "games/study.CHS"})
        std::ofstream(scratch / file) << "x";
    SetFileDialogDirectory((scratch / "games").string());
    Picture("dialog-time-per-move.png");
    Choose(IDM_MOVETIME);
    Picture("dialog-file-open.png");
    Choose(CM_RESTOREGAME);
    Picture("dialog-file-save.png", [](HWND d) { TypeDlgItemText(d, ID_FNAME, "my game"); });
    Choose(CM_SAVEGAMEAS);
    Picture("dialog-about.png");
    Choose(CM_ABOUT);
    Picture("dialog-howto.png");
    Choose(CM_HOWTO);

    UserMove("e2", "e4");
    Choose(IDM_MOVEPIECES);
    POINT p = PaletteCellXY(8); // the black rook
    SimulateMouse(window->TEditBar, WM_LBUTTONDOWN, p.x + 18, p.y + 18, MK_LBUTTON);
    SimulateMouse(window->TEditBar, WM_LBUTTONUP, p.x + 18, p.y + 18);
    Click(Sq("d1"));
    Click(Sq("d1"));
    Pump();
    EXPECT_EQ(Board[Sq("d1")].piece, rook);
    EXPECT_EQ(Board[Sq("d1")].color, black);
    EXPECT_TRUE(SaveWindowImage(hwnd, Shot("arrange-mode.png").c_str()));
}
