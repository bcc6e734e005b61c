// What the tests of the program's window share: the real main window, made offscreen
// with settings, data and current directories of its own; message boxes, beeps and
// dialogs answered by the test; a message loop like the program's; clicks at square
// centres through the window system's own input path; and a hook into the search's
// poll, where a test acts while the computer thinks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "display/display.h"
#include "display/info.h"
#include "engine/hooks.h"
#include "game/book.h"
#include "game/scan.h"
#include "game/small.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/dialog.h"
#include "platform/dialogdriver.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"
#include "shell/ids.h"
#include "shell/quendal.h"
#include "tests/engine/helpers.h"

class ShellTest : public ::testing::Test {
protected:
    // With the opening library in the current directory, or without one.
    virtual bool WithBook() const { return false; }

    void SetUp() override {
        scratch = std::filesystem::temp_directory_path() /
                  ("quendal-shell-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(scratch);
        for (auto& [name, previous] : previousEnv) {
            const char* value = std::getenv(name);
            previous = value ? value : "";
            setenv(name, (scratch / name).c_str(), 1);
        }
        beeps = 0;
        boxes.clear();
        dialogs.clear();
        errors.clear();
        SetBeepHook([](unsigned) { beeps++; });
        SetMessageBoxHook([this](HWND, const char* text, const char*, UINT) {
            boxes.push_back(text);
            return IDOK;
        });
        SetDialogHook([this](HWND dialog) { OnDialog(dialog); });
        onPoll = nullptr;
        polls = 0;

        // Every program-wide value as a new run of the program finds it.
        ResetShellGlobals();
        window = new TQdlWindow(nullptr, MAINTITLE);
        window->QuitOnDestroy = FALSE;
        ASSERT_TRUE(window->Create());
        ShowWindow(window->HWindow(), SW_SHOW);
        hwnd = window->HWindow();
        // The library is found next to the executable; most tests play without it.
        if (!WithBook()) {
            ResetOpening("");
            UseLib = 0;
        }
        // The test's hand in the poll: its action first, then the program's poll.
        SearchHooks.poll = [] {
            polls++;
            if (onPoll) onPoll();
            MessageScan();
        };
        // Quick, deterministic searches unless a test asks for more.
        Level = plysearch;
        MaxLevel = 3;
        SoundOn = 1;
        Pump();
    }

    void TearDown() override {
        onPoll = nullptr;
        SetDialogHook(nullptr);
        if (IsWindow(hwnd)) window->Destroy();
        delete window;
        ResetSearchHooks();
        SetMessageBoxHook(nullptr);
        SetBeepHook(nullptr);
        std::filesystem::current_path(previousDir);
        for (auto& [name, previous] : previousEnv) setenv(name, previous.c_str(), 1);
        std::filesystem::remove_all(scratch);
    }

    // A dialog appeared: note its template and answer it as dialogAnswer says (OK for
    // the error dialog).
    virtual void OnDialog(HWND dialog) {
        const DialogTemplate* t = GetDialogTemplate(dialog);
        dialogs.push_back(t ? t->Name : "?");
        if (t && std::string(t->Name) == "24345") {
            char text[300];
            GetDlgItemText(dialog, 4090, text, sizeof text);
            errors.push_back(text);
        }
        ClickDlgItem(dialog, dialogAnswer(t ? t->Name : ""));
    }
    std::function<int(const std::string&)> dialogAnswer = [](const std::string& name) {
        return name == "24349" ? IDYES : IDOK;
    };

    // The program's loop until nothing is left to do: accelerators, then dispatch.
    void Pump() { DispatchUntilIdle(hwnd, hAccel); }

    static POINT SquareCentre(SQUARETYPE square) {
        POINT p = GetSquareXY(square);
        return {p.x + SQUARESIZE / 2, p.y + SQUARESIZE / 2};
    }
    // A press of the left button on the square's centre, queued as real input.
    void Click(SQUARETYPE square) {
        POINT p = SquareCentre(square);
        SimulateMouse(hwnd, WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        SimulateMouse(hwnd, WM_LBUTTONUP, p.x, p.y);
    }
    // The same press left in Qt's own queue, as a real mouse's waits there until the
    // program's loop or the search's poll lets Qt run.
    void PostClick(SQUARETYPE square) {
        POINT p = SquareCentre(square);
        PostSimulatedMouse(hwnd, WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        PostSimulatedMouse(hwnd, WM_LBUTTONUP, p.x, p.y);
    }
    // Two presses (piece, target), then the program runs until it waits for the user.
    void UserMove(const char* from, const char* to) {
        Click(Sq(from));
        Click(Sq(to));
        Pump();
    }
    void Command(unsigned id) { PostMessage(hwnd, WM_COMMAND, id, 0); }

    // A position from FEN as the start of a new record, drawn.
    void Position(const std::string& fen) {
        LoadFen(fen);
        ResetNewPos();
        MoveNo = 0;
        InitChessTime();
        window->CurPlayer = Player;
        ComputerColor = Opponent;
        ClearDisplay();
        InitDisplay();
        PrintBoard();
    }

    // The colour shown at a point of a square, (dx, dy) from its top-left.
    COLORREF SquarePixel(SQUARETYPE square, int dx, int dy) {
        POINT p = GetSquareXY(square);
        return GetScreenPixel(hwnd, p.x + dx, p.y + dy);
    }
    // A piece is drawn on the square when its middle is not all the square's own colour.
    bool ShowsPiece(const char* name) {
        SQUARETYPE square = Sq(name);
        COLORREF bare = SquarePixel(square, 2, 2);
        for (int dy = 10; dy <= 26; dy += 4)
            for (int dx = 10; dx <= 26; dx += 4)
                if (SquarePixel(square, dx, dy) != bare) return true;
        return false;
    }

    bool MenuShows(unsigned id) {
        MenuItemView view;
        return GetMenuItemView(hwnd, id, &view);
    }
    std::string Field(TStatic* field) const { return field->GetText(); }
    const MOVETYPE& LastMove() const { return MovTab[-1]; }
    bool FileExists(const char* name) const { return std::filesystem::exists(scratch / name); }
    std::filesystem::path SettingsFile() const {
        return scratch / "XDG_CONFIG_HOME" / "quendal" / INIFILENAME;
    }

    TQdlWindow* window = nullptr;
    HWND hwnd = nullptr;
    std::vector<std::string> boxes, dialogs, errors;
    std::filesystem::path scratch, previousDir;
    std::pair<const char*, std::string> previousEnv[3] = {
        {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", ""}};
    static inline int beeps = 0;
    static inline long polls = 0;
    static inline std::function<void()> onPoll;
};

class ShellBookTest : public ShellTest {
protected:
    bool WithBook() const override { return true; }
};
