// What the tests of the colour, piece value and help windows share: an owner window laid
// out as the main window (its error report captured), beeps silenced, and a way to run a
// modal dialog with the test acting as the user while it is up; for a dialog opened by
// its command in the program's own window, a fixture that acts in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/boardwindow.h"
#include "display/display.h"
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"
#include "tests/shell/shellfixture.h"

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

// What the user finds after typing into an edit box and leaving it with Tab.
struct AfterLeaving {
    int focus = 0;         // the control with the focus
    LRESULT selection = 0; // the box's selection (EM_GETSEL)
    bool active = false;   // the dialog is the active window
};
inline AfterLeaving TypeAndLeave(HWND dialog, int id, const char* text) {
    TypeAndTab(dialog, id, text);
    return {GetDlgItemFocus(dialog), SendDlgItemMessage(dialog, id, EM_GETSEL, 0, 0),
            GetActiveWindow() == dialog};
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

    // Runs the dialog with `text` typed into box `id` and OK clicked: its result (IDCANCEL
    // when OK left it open) and the control with the focus after OK.
    struct OkOutcome {
        int result = 0, focus = 0;
    };
    OkOutcome TypeAndOk(Dialog& dialog, int id, const char* text) {
        OkOutcome outcome;
        outcome.result = Run(dialog, [&](HWND d) {
            TypeDlgItemText(d, id, text);
            ClickDlgItem(d, IDOK);
            ProcessPendingMessages();
            outcome.focus = GetDlgItemFocus(d);
        });
        return outcome;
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

// A dialog opened by its command in the program's own window. When `user` is set it acts
// in the dialog; otherwise Fill puts values in and `answer` closes it. Every other dialog
// is answered as ShellTest does.
class DialogCommandTest : public ShellTest {
protected:
    explicit DialogCommandTest(std::string name) : name_(std::move(name)) {}

    virtual void Fill(HWND dialog) = 0;

    void OnDialog(HWND dialog) override {
        const DialogTemplate* t = GetDialogTemplate(dialog);
        if (!t || t->Name != name_) {
            ShellTest::OnDialog(dialog);
            return;
        }
        shown = true;
        dialogs.push_back(t->Name);
        if (user) {
            user(dialog);
            return;
        }
        Fill(dialog);
        ProcessPendingMessages();
        ClickDlgItem(dialog, answer);
    }

    bool shown = false;
    int answer = IDOK;
    std::function<void(HWND)> user;

private:
    std::string name_;
};
