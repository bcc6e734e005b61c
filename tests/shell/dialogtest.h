// What the tests of the colour, piece value and help windows share: an owner window laid
// out as the main window (its error report captured), beeps silenced, and a way to run a
// modal dialog with the test acting as the user while it is up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/boardwindow.h"
#include "display/display.h"
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"

// Types into an edit box and leaves it with Tab, as the user does.
inline void TypeAndTab(HWND dialog, int id, const char* text) {
    TypeDlgItemText(dialog, id, text);
    SimulateKey(dialog, VK_TAB);
    ProcessPendingMessages();
}
// A press on a button: the focus moves to it first, then it is clicked.
inline void Press(HWND dialog, int id) {
    SetDlgItemFocus(dialog, id);
    ProcessPendingMessages();
    ClickDlgItem(dialog, id);
    ProcessPendingMessages();
}
inline std::string Text(HWND dialog, int id) {
    char text[64];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBeepHook([](unsigned) {});
        SetMessageBoxHook([this](HWND, const char* text, const char*, UINT) {
            errors.push_back(text);
            return IDOK;
        });
        owner = new TBoardWindow(nullptr, "Quendal");
        ASSERT_TRUE(owner->Create());
        ShowWindow(owner->HWindow(), SW_SHOW);
        ProcessPendingMessages();
    }
    void TearDown() override {
        SetDialogHook(nullptr);
        owner->Destroy();
        delete owner;
        SetMessageBoxHook(nullptr);
        SetBeepHook(nullptr);
    }

    // Runs the dialog modally with `user` acting inside it once it is up; whatever the
    // user leaves open is cancelled. Answers the dialog's result.
    int Run(Dialog& dialog, const std::function<void(HWND)>& user) {
        SetDialogHook([&](HWND hwnd) {
            ProcessPendingMessages();
            user(hwnd);
            ProcessPendingMessages();
            PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        });
        int result = dialog.Execute();
        SetDialogHook(nullptr);
        return result;
    }

    // Where the tests leave their pictures.
    static std::string ScreenshotPath(const char* name) {
        std::filesystem::path dir = std::filesystem::path(QUENDAL_TEST_TMP) / "screenshots";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    TBoardWindow* owner = nullptr;
    std::vector<std::string> errors;
};
