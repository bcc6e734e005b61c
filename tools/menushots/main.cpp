// menushots: the pictures of arrange mode and of the dialogs of the menu commands that
// docs/screenshots/README.md lists, made in the real main window, which the shell tests'
// fixture drives (it needs GoogleTest, as they do). Run by hand when they change:
//   QT_QPA_PLATFORM=offscreen build/bin/menushots docs/screenshots
// Texts are the program's own (the C locale).
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "commandwindow.h"
#include "display/edit.h"
#include "platform/translate.h"
#include "shell/filedlg.h"

// Where the pictures go; a relative directory is taken from where the tool was started,
// not from the scratch directory the fixture works in.
static std::filesystem::path ShotDir;

class MenuShots : public CommandTest {
protected:
    std::string Shot(const char* name) const { return (ShotDir / name).string(); }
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

TEST_F(MenuShots, ArrangeModeAndDialogs) {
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
    EXPECT_TRUE(SavePopupImage(hwnd, tr("&Turn"), Shot("arrange-turn-menu.png").c_str()));
    Picture("dialog-error-wrong-pieces.png");
    Choose(EM_CLEAR);
    Choose(EM_DONE);
}

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: menushots DIRECTORY\n");
        return 2;
    }
    ShotDir = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(ShotDir);
    return RUN_ALL_TESTS();
}
