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
    // A relative directory is taken from where the test was started, not from the
    // scratch directory the fixture works in.
    std::string Shot(const char* name) const {
        const char* dir = std::getenv("QUENDAL_SHOTS");
        return (previousDir / (dir ? dir : ".") / name).string();
    }
    // Every dialog, the error dialog too, takes the answer queued for it.
    void OnDialog(HWND dialog) override {
        if (answers.empty()) {
            CommandTest::OnDialog(dialog);
            return;
        }
        Answer answer = answers.front();
        answers.pop_front();
        answer(dialog);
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
    // A folder whose name is short enough to show whole in the dialogs.
    const std::filesystem::path games = std::filesystem::temp_directory_path() / "quendal-shots";
    std::filesystem::create_directories(games / "games" / "openings");
    for (const char* file :
         {"games/Evans gambit.CHS", "games/endgame.CHS", "games/study.CHS", "games/notes.txt"})
        std::ofstream(games / file) << "x";
    SetFileDialogDirectory((games / "games").string());
    Picture("dialog-time-per-move.png");
    Choose(IDM_MOVETIME);
    Picture("dialog-ply-depth.png");
    Choose(IDM_PLYSEARCH);
    answers.push_back([](HWND d) {
        TypeDlgItemText(d, 4090, "abc");
        ClickDlgItem(d, IDOK);
    });
    Picture("dialog-error-invalid-time.png");
    Choose(IDM_MOVETIME);
    Picture("dialog-file-open.png");
    Choose(CM_RESTOREGAME);
    Picture("dialog-file-save.png", [](HWND d) { TypeDlgItemText(d, ID_FNAME, "my game"); });
    Choose(CM_SAVEGAMEAS);
    Picture("dialog-about.png");
    Choose(CM_ABOUT);
    Picture("dialog-howto.png");
    Choose(CM_HOWTO);
    std::filesystem::remove_all(games);

    UserMove("e2", "e4");
    Choose(IDM_MOVEPIECES);
    POINT p = PaletteCellXY(8); // the black rook
    SimulateMouse(window->Arrange.TEditBar, WM_LBUTTONDOWN, p.x + 18, p.y + 18, MK_LBUTTON);
    SimulateMouse(window->Arrange.TEditBar, WM_LBUTTONUP, p.x + 18, p.y + 18);
    Click(Sq("d1"));
    Click(Sq("d1"));
    Pump();
    EXPECT_EQ(Board[Sq("d1")].piece, rook);
    EXPECT_EQ(Board[Sq("d1")].color, black);
    EXPECT_TRUE(SaveWindowImage(hwnd, Shot("arrange-mode.png").c_str()));
    EXPECT_TRUE(SavePopupImage(hwnd, "&Turn", Shot("arrange-turn-menu.png").c_str()));
    Picture("dialog-error-wrong-pieces.png");
    Choose(EM_CLEAR);
    Choose(EM_DONE);
}
