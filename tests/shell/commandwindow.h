// What the tests of the menu commands add to the window fixture: pauses that pass at
// once, the file dialogs starting in the test's directory, and every dialog seen
// recorded (template, caption, message or prompt, the board at that moment); error and
// end dialogs are closed (the end dialog with Yes), the others take the next answer the
// test queued, or are left with Escape when there is none.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "shell/filedlg.h"
#include "shellfixture.h"

struct DialogSeen {
    std::string name;    // the template's
    std::string caption; // the window's title
    std::string text;    // control 4090 (error and end dialogs), else the prompt 4091
    std::string preset;  // what the edit box showed: input dialog 4090, file dialogs 4095
    std::vector<std::string> files; // the open dialog's file list
    std::vector<BOARDTYPE> board;
};

class CommandTest : public ShellTest {
protected:
    using Answer = std::function<void(HWND dialog)>;

    void SetUp() override {
        ShellTest::SetUp();
        SetFileDialogDirectory(scratch.string());
        // The hint's pauses pass at once.
        SetTickSource([] {
            static long ticks = 0;
            return ticks += 1000;
        });
    }
    void TearDown() override {
        SetTickSource(nullptr);
        ShellTest::TearDown();
    }

    void OnDialog(HWND dialog) override {
        const DialogTemplate* t = GetDialogTemplate(dialog);
        DialogSeen seen;
        seen.name = t ? t->Name : "?";
        char text[300] = "";
        GetWindowText(dialog, text, sizeof text);
        seen.caption = text;
        const bool message = seen.name == "24345" || seen.name == "24349";
        GetDlgItemText(dialog, message ? 4090 : 4091, text, sizeof text);
        seen.text = text;
        const bool file = seen.name == "32512" || seen.name == "32513";
        if (seen.name == "32514" || file) {
            GetDlgItemText(dialog, file ? ID_FNAME : 4090, text, sizeof text);
            seen.preset = text;
        }
        for (int i = 0; seen.name == "32512" && i < ListBoxCount(dialog, ID_FLIST); ++i) {
            ListBoxGetText(dialog, ID_FLIST, i, text, sizeof text);
            seen.files.push_back(text);
        }
        seen.board.assign(Board, Board + BOARDSIZE);
        seen_.push_back(seen);
        dialogs.push_back(seen.name);
        if (message) {
            if (seen.name == "24345") errors.push_back(seen.text);
            ClickDlgItem(dialog, seen.name == "24349" ? IDYES : IDOK);
        } else if (!answers.empty()) {
            Answer answer = answers.front();
            answers.pop_front();
            answer(dialog);
        } else {
            // Escape: also for the boxes that have only OK.
            SimulateKey(dialog, VK_ESCAPE);
        }
    }

    // The last dialog seen of a template.
    DialogSeen LastSeen(const char* name) const {
        for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
            if (it->name == name) return *it;
        return DialogSeen{};
    }

    // Queues the text typed into the next input dialog, then OK.
    void Type(const std::string& text) {
        answers.push_back([text](HWND dialog) {
            TypeDlgItemText(dialog, 4090, text.c_str());
            ClickDlgItem(dialog, IDOK);
        });
    }
    // Queues the name typed into the next file dialog, then OK.
    void ChooseFile(const std::string& name) {
        answers.push_back([name](HWND dialog) {
            TypeDlgItemText(dialog, 4095, name.c_str());
            ClickDlgItem(dialog, IDOK);
        });
    }

    // Chooses the menu item as the user does and runs what it causes; false when the bar
    // has no such item or it is grey.
    bool Choose(unsigned id) {
        if (!ChooseMenuItem(hwnd, id)) return false;
        Pump();
        return true;
    }
    bool Enabled(unsigned id) {
        MenuItemView view;
        return GetMenuItemView(hwnd, id, &view) && view.Enabled;
    }
    bool Checked(unsigned id) {
        MenuItemView view;
        return GetMenuItemView(hwnd, id, &view) && view.Checked;
    }
    // The level items that carry a check mark.
    std::vector<unsigned> CheckedLevels() {
        std::vector<unsigned> checked;
        for (unsigned id : {IDM_EASY, IDM_MOVETIME, IDM_TOTALTIME, IDM_MATCHING, IDM_INFINITE,
                            IDM_PLYSEARCH, IDM_MATESEARCH})
            if (Checked(id)) checked.push_back(id);
        return checked;
    }
    // Puts the check mark where Level says, as start-up does, after the fixture's own
    // choice of level.
    void MarkLevel() {
        for (unsigned id : {IDM_EASY, IDM_MOVETIME, IDM_TOTALTIME, IDM_MATCHING, IDM_INFINITE,
                            IDM_PLYSEARCH, IDM_MATESEARCH})
            CheckMenuItem(window->hMenu, id, MF_BYCOMMAND | MF_UNCHECKED);
        window->CheckLevelMenu(Level);
    }
    // The pieces and colours of the 64 squares.
    static std::string Pieces(const BOARDTYPE* board) {
        std::string text;
        for (int square = 0; square < BOARDSIZE; ++square)
            if (OnBoard(square))
                text += board[square].piece == empty
                            ? '.'
                            : char(PieceLetter[board[square].piece] +
                                   (board[square].color == black ? 'a' - 'A' : 0));
        return text;
    }
    std::string Path(const char* name) const { return (scratch / name).string(); }

    std::deque<Answer> answers;
    std::vector<DialogSeen> seen_;
};
