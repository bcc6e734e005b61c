// The file dialogs on their own: what they list, moving through directories, patterns,
// the name handed back, and the names they refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "shell/filedlg.h"

namespace fs = std::filesystem;

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Short enough for the directory field to show whole; one per test and process,
        // since ctest runs the tests side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("qfd-" + std::to_string(getpid()) + "-" +
                                            std::to_string(std::hash<std::string>{}(test) % 1000));
        fs::remove_all(root);
        for (const char* dir : {"games/old", "games/new", "games/.hidden"})
            fs::create_directories(root / dir);
        for (const char* file :
             {"games/b.CHS", "games/a.chs", "games/notes.txt", "games/.x.CHS", "games/old/c.CHS"})
            std::ofstream(root / file) << "x";
        SetFileDialogDirectory((root / "games").string());
        SetBeepHook([](unsigned) {});
        SetMessageBoxHook([this](HWND, const char* text, const char*, UINT) {
            boxes.push_back(text);
            return boxAnswer;
        });
        owner.Create();
        ShowWindow(&owner, SW_SHOW);
        ProcessPendingMessages();
    }
    void TearDown() override {
        SetDialogHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetBeepHook(nullptr);
        owner.Destroy();
        fs::remove_all(root);
    }

    static std::vector<std::string> List(HWND dialog, int id) {
        std::vector<std::string> entries;
        char text[200];
        for (int i = 0; i < ListBoxCount(dialog, id); ++i) {
            ListBoxGetText(dialog, id, i, text, sizeof text);
            entries.push_back(text);
        }
        return entries;
    }
    static std::string Text(HWND dialog, int id) {
        char text[400] = "";
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // Types into the name box and presses OK; everything it causes runs.
    static void Enter(HWND dialog, const std::string& name) {
        TypeDlgItemText(dialog, ID_FNAME, name.c_str());
        ClickDlgItem(dialog, IDOK);
        ProcessPendingMessages();
    }
    // Runs the dialog with `act` as the user; a dialog still open afterwards is cancelled.
    int Run(const DialogTemplate& t, char* path, std::function<void(HWND)> act) {
        SetDialogHook([act](HWND dialog) {
            act(dialog);
            if (IsWindow(dialog)) PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        TFileDialog dialog(&owner, t, path);
        return dialog.Execute();
    }
    std::string Dir(const char* sub = "") const {
        return *sub ? (root / "games" / sub).string() : (root / "games").string();
    }

    Window owner{nullptr, "Quendal"};
    fs::path root;
    std::vector<std::string> boxes;
    int boxAnswer = IDOK;
};

TEST_F(FileDialogTest, OpenListsTheGamesAndTheDirectories) {
    char path[FILEDLGPATHSIZE] = "*.CHS";
    int result = Run(FileOpenTemplate, path, [this](HWND d) {
        EXPECT_EQ(Text(d, ID_FNAME), "*.CHS");
        EXPECT_EQ(Text(d, ID_FPATH), Dir());
        EXPECT_EQ(List(d, ID_FLIST), (std::vector<std::string>{"a.chs", "b.CHS"}));
        EXPECT_EQ(List(d, ID_DLIST), (std::vector<std::string>{"../", "new/", "old/"}));
        // Picking a file puts its name into the box; a directory shows with the pattern.
        ClickListItem(d, ID_FLIST, 1);
        ProcessPendingMessages();
        EXPECT_EQ(Text(d, ID_FNAME), "b.CHS");
        ClickListItem(d, ID_DLIST, 2);
        ProcessPendingMessages();
        EXPECT_EQ(Text(d, ID_FNAME), "old/*.CHS");
        // A double click on a directory goes there.
        DoubleClickListItem(d, ID_DLIST, 2);
        ProcessPendingMessages();
        EXPECT_EQ(Text(d, ID_FPATH), Dir("old"));
        EXPECT_EQ(List(d, ID_FLIST), std::vector<std::string>{"c.CHS"});
        EXPECT_EQ(List(d, ID_DLIST), std::vector<std::string>{"../"});
        EXPECT_EQ(Text(d, ID_FNAME), "*.CHS");
        // A double click on a file chooses it.
        DoubleClickListItem(d, ID_FLIST, 0);
        ProcessPendingMessages();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(path, (Dir("old") + "/c.CHS").c_str());
    // The next dialog starts where this one ended.
    EXPECT_EQ(FileDialogDirectory(), Dir("old"));
}

// What OK does with the text typed: a directory or a pattern only changes the listing, a
// name ends the dialog.
TEST_F(FileDialogTest, TypedNamesMoveThePatternAndTheDirectory) {
    char path[FILEDLGPATHSIZE] = "*.CHS";
    int result = Run(FileOpenTemplate, path, [this](HWND d) {
        struct Step {
            const char* typed;
            std::string dir;
            std::vector<std::string> files;
        } steps[] = {
            {"*.txt", Dir(), {"notes.txt"}},
            {"old/", Dir("old"), {}},
            {"../*.CHS", Dir(), {"a.chs", "b.CHS"}},
            {"new", Dir("new"), {}},
            {"..", Dir(), {"a.chs", "b.CHS"}},
            {"   ", Dir(), {"a.chs", "b.CHS"}}, // nothing typed: a beep, no change
        };
        for (const Step& s : steps) {
            Enter(d, s.typed);
            EXPECT_EQ(Text(d, ID_FPATH), s.dir) << s.typed;
            EXPECT_EQ(List(d, ID_FLIST), s.files) << s.typed;
        }
        Enter(d, "a.chs");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(path, (Dir() + "/a.chs").c_str());
}

TEST_F(FileDialogTest, NamesWithoutExtensionGetThePatterns) {
    struct Case {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"game", Dir() + "/game.CHS"},
        {"game.bak", Dir() + "/game.bak"},
        {"old/deep", Dir("old") + "/deep.CHS"},
        {(root / "x").string(), root.string() + "/x.CHS"},
    };
    for (const Case& c : cases) {
        SetFileDialogDirectory(Dir());
        char path[FILEDLGPATHSIZE] = "*.CHS";
        EXPECT_EQ(Run(FileSaveTemplate, path, [&](HWND d) { Enter(d, c.typed); }), IDOK);
        EXPECT_EQ(std::string(path), c.expected);
    }
}

// Refused: a path longer than the buffer, a directory that cannot be read; the dialog
// stays and Cancel then leaves the buffer as it was.
TEST_F(FileDialogTest, RefusedNamesKeepTheDialogOpen) {
    const std::string longName(170, 'n');
    char path[FILEDLGPATHSIZE] = "*.CHS";
    int result = Run(FileOpenTemplate, path, [&](HWND d) {
        Enter(d, longName + ".CHS");
        EXPECT_EQ(boxes.size(), 1u);
        Enter(d, "nowhere/");
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_EQ(Text(d, ID_FPATH), Dir());
        ClickDlgItem(d, IDCANCEL);
        ProcessPendingMessages();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_STREQ(path, "*.CHS");
}

// Saving over a file asks first; No keeps the dialog open.
TEST_F(FileDialogTest, SaveOverAFileAsks) {
    for (int answer : {IDNO, IDYES}) {
        boxes.clear();
        boxAnswer = answer;
        char path[FILEDLGPATHSIZE] = "*.CHS";
        int result = Run(FileSaveTemplate, path, [&](HWND d) {
            EXPECT_EQ(ListBoxCount(d, ID_FLIST), 0); // the save dialog lists no files
            Enter(d, "b.CHS");
        });
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(result, answer == IDYES ? IDOK : IDCANCEL);
        EXPECT_STREQ(path, answer == IDYES ? (Dir() + "/b.CHS").c_str() : "*.CHS");
    }
}

// A remembered directory that has gone gives way to the current one.
TEST_F(FileDialogTest, StartsInTheCurrentDirectoryWhenTheLastOneHasGone) {
    SetFileDialogDirectory((root / "gone").string());
    const fs::path previous = fs::current_path();
    fs::current_path(root / "games" / "old");
    char path[FILEDLGPATHSIZE] = "*.CHS";
    Run(FileOpenTemplate, path, [this](HWND d) {
        EXPECT_EQ(Text(d, ID_FPATH), Dir("old"));
        EXPECT_EQ(List(d, ID_FLIST), std::vector<std::string>{"c.CHS"});
    });
    fs::current_path(previous);
}

// A directory too long for its field loses its start, never its end.
TEST_F(FileDialogTest, ALongDirectoryShowsItsEnd) {
    const fs::path deep = root / "games" / std::string(60, 'd') / "last";
    fs::create_directories(deep);
    SetFileDialogDirectory(deep.string());
    char path[FILEDLGPATHSIZE] = "*.CHS";
    Run(FileOpenTemplate, path, [&](HWND d) {
        const std::string shown = Text(d, ID_FPATH);
        const std::string full = deep.string();
        ASSERT_GT(shown.size(), 3u);
        EXPECT_EQ(shown.substr(0, 3), "...");
        EXPECT_LT(shown.size(), full.size());
        EXPECT_EQ(full.substr(full.size() - (shown.size() - 3)), shown.substr(3));
    });
}
