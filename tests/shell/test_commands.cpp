// The menu commands in the real window: the level items with their input dialogs and
// check marks, saving and restoring through the file dialogs, the states of undo and
// redo, "&Pass", "H&int", demo mode, the switches of the options and display menus, and
// the two boxes of the help menu.
#include <cmath>
#include <cstring>
#include <fstream>

#include "commandwindow.h"
#include "engine/movestr.h"
#include "game/cycle.h"
#include "game/saverest.h"
#include "shell/levels.h"
#include "shell/inputdlg.h"

// The three bars as the user sees them: every item with its text, its state at start
// (the level from the default settings: easy) and the bar's popups in their order.
TEST_F(CommandTest, MenuBarsShowTheirItems) {
    struct Item {
        unsigned id;
        const char* text;
        bool enabled = true, checked = false;
    };
    auto expect = [this](std::initializer_list<Item> items) {
        for (const Item& item : items) {
            MenuItemView view;
            ASSERT_TRUE(GetMenuItemView(hwnd, item.id, &view)) << item.text;
            EXPECT_EQ(view.Text, item.text);
            EXPECT_EQ(bool(view.Enabled), item.enabled) << item.text;
            EXPECT_EQ(bool(view.Checked), item.checked) << item.text;
        }
    };
    auto inOrder = [this](std::initializer_list<const char*> popups) {
        int x = -1;
        for (const char* text : popups) {
            RECT r;
            ASSERT_TRUE(GetMenuBarItemRect(hwnd, text, &r)) << text;
            EXPECT_GT(r.left, x) << text;
            x = r.left;
        }
    };
    expect({
        {CM_NEWGAME, "&New"},
        {CM_RESTOREGAME, "&Restore..."},
        {CM_SAVEGAME, "&Save"},
        {CM_SAVEGAMEAS, "Save &as..."},
        {CM_QUIT, "E&xit"},
        {IDM_UNDO, "&Undo\tALT+BkSp", false},
        {IDM_REDO, "&Redo\tCTRL+BkSp", false},
        {IDM_MOVEPIECES, "&Arrange"},
        {IDM_EASY, "&Easy", true, true},
        {IDM_MOVETIME, "&Time per move..."},
        {IDM_TOTALTIME, "T&otal Time..."},
        {IDM_MATCHING, "&Matching"},
        {IDM_INFINITE, "&Infinite"},
        {IDM_PLYSEARCH, "&Play Search..."},
        {IDM_MATESEARCH, "M&ateSearch"},
        {IDM_DEMO, "&Demo mode"},
        {IDM_PIECEVALUES, "&Piece Values..."},
        {IDM_SOUND, "&Sound", true, true},
        {IDM_COLORS, "&Colours..."},
        {IDM_REVERSEBOARD, "&Reverse board"},
        {IDM_BESTLINE, "&Show BestLine", true, true},
        {IDM_PASS, "&Pass"},
        {IDM_HINT, "H&int"},
        {CM_HELP, "Help"},
        {CM_HOWTO, "How &To Use Help"},
        {CM_ABOUT, "&About"},
    });
    inOrder({"&File", "&Edit", "&Level", "&Options", "&Display", "&Pass", "H&int", "&Help"});

    bool thinkingBar = false;
    onPoll = [&] {
        MenuItemView view;
        thinkingBar = thinkingBar || (GetMenuItemView(hwnd, IDM_STOP, &view) &&
                                      view.Text == "&Stop" && !MenuShows(IDM_PASS));
    };
    ASSERT_TRUE(Choose(IDM_PASS));
    EXPECT_TRUE(thinkingBar);

    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    ASSERT_TRUE(Choose(IDM_WHITETURN)); // after the pass the user had Black
    expect({
        {EM_DONE, "&Done"},
        {EM_CLEAR, "&Clear"},
        {IDM_WHITETURN, "&White", true, true},
        {IDM_BLACKTURN, "&Black"},
        {EM_CANCEL, "C&ancel"},
    });
    inOrder({"&Done", "&Clear", "&Turn", "C&ancel"});
    EXPECT_FALSE(MenuShows(CM_NEWGAME));
}

TEST(ReadingTheInputDialog, TimesAndPlies) {
    struct TimeCase {
        const char* text;
        double value;
    } times[] = {
        {"12.5", 12.5}, {" 7", 7}, {"+3", 3},  {"2.5s", 2.5}, {"-3", -3},   {"0", 0},
        {"abc", 0},     {"", 0},   {"inf", 0}, {"nan", 0},    {"1e400", 0}, {".5", 0.5},
    };
    for (const TimeCase& c : times) EXPECT_EQ(ReadTimeText(c.text), c.value) << c.text;
    struct PlyCase {
        const char* text;
        int value;
    } plies[] = {
        {"40", 40},
        {" 7", 7},
        {"0", 0},
        {"-2", -2},
        {"x", 0},
        {"3.9", 3},
        {"99999999999999", INT_MAX},
    };
    for (const PlyCase& c : plies) EXPECT_EQ(ReadPlyText(c.text), c.value) << c.text;
}

// The two time levels: a time that is not a positive number changes nothing; a good one
// sets the level, the time, both clocks to (MoveNo / 2) x the time and the full depth.
TEST_F(CommandTest, TimeLevelsTakeOnlyAPositiveTime) {
    struct Command {
        unsigned id;
        const char* caption;
        const char* prompt;
        LEVELTYPE level;
    } commands[] = {
        {IDM_MOVETIME, "Set Seconds per Move", "Seconds Per Move:", normal},
        {IDM_TOTALTIME, "Set Seconds per Game", "Seconds Per Game:", fullgametime},
    };
    for (const Command& command : commands) {
        Level = easygame;
        AverageTime = 5.0;
        MaxLevel = 7;
        MoveNo = 7;
        ChessTime[white].totaltime = 100;
        ChessTime[black].totaltime = 200;
        MarkLevel();
        for (const char* bad : {"0", "-3", "abc", "100000", "1e300"}) {
            errors.clear();
            Type(bad);
            ASSERT_TRUE(Choose(command.id));
            EXPECT_EQ(errors, std::vector<std::string>{"Invalid time.  No change made."}) << bad;
            EXPECT_EQ(Level, easygame) << bad;
            EXPECT_EQ(AverageTime, 5.0) << bad;
            EXPECT_EQ(MaxLevel, 7) << bad;
            EXPECT_EQ(ChessTime[white].totaltime, 100) << bad;
            EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{IDM_EASY}) << bad;
        }
        const DialogSeen asked = LastSeen("32514");
        EXPECT_EQ(asked.name, "32514");
        EXPECT_EQ(asked.caption, command.caption);
        EXPECT_EQ(asked.text, command.prompt);
        EXPECT_EQ(asked.preset, "5.00");

        errors.clear();
        Type("12.5");
        ASSERT_TRUE(Choose(command.id));
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Level, command.level);
        EXPECT_EQ(AverageTime, 12.5);
        EXPECT_EQ(ChessTime[white].totaltime, 3 * 12.5);
        EXPECT_EQ(ChessTime[black].totaltime, 3 * 12.5);
        EXPECT_EQ(MaxLevel, 23);
        EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{command.id});
        EXPECT_EQ(LastSeen("32514").preset, "5.00");
        // Again, on the level already checked: the new time, the same mark.
        Type("7");
        ASSERT_TRUE(Choose(command.id));
        EXPECT_EQ(LastSeen("32514").preset, "12.50");
        EXPECT_EQ(AverageTime, 7.0);
        EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{command.id});
    }
}

// The dialog hands back at most the buffer's size less one: the rest of what was typed
// is cut, and nothing past the buffer is written.
TEST_F(CommandTest, InputDialogKeepsToItsBuffer) {
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "5.00");
    answers.push_back([](HWND dialog) {
        TypeDlgItemText(dialog, 4090, "123456789012345678901234");
        ClickDlgItem(dialog, IDOK);
    });
    TInputDialog dialog(window, "Title", "Prompt:", buffer, 19);
    ASSERT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "123456789012345678");
    EXPECT_EQ(std::string(buffer + 19, buffer + 40), std::string(21, '#'));
    EXPECT_EQ(LastSeen("32514").caption, "Title");
    EXPECT_EQ(LastSeen("32514").text, "Prompt:");
}

TEST_F(CommandTest, CancelledInputChangesNothing) {
    Level = easygame;
    MarkLevel();
    ASSERT_TRUE(Choose(IDM_MOVETIME)); // no answer queued: the dialog is cancelled
    ASSERT_TRUE(Choose(IDM_PLYSEARCH));
    EXPECT_EQ(dialogs, (std::vector<std::string>{"32514", "32514"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Level, easygame);
    EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{IDM_EASY});
}

TEST_F(CommandTest, PlySearchTakesAPositiveDepthUpTo23) {
    Level = easygame;
    MaxLevel = 23;
    MarkLevel();
    struct Case {
        const char* text;
        int depth; // 0: refused
    } cases[] = {{"0", 0}, {"-1", 0}, {"many", 0}, {"40", 23}, {"5", 5}, {" 9 plies", 9}};
    int expected = 23;
    unsigned item = IDM_EASY;
    for (const Case& c : cases) {
        errors.clear();
        const std::string preset = std::to_string(MaxLevel);
        Type(c.text);
        ASSERT_TRUE(Choose(IDM_PLYSEARCH));
        const DialogSeen asked = LastSeen("32514");
        EXPECT_EQ(asked.caption, "Set ply depth");
        EXPECT_EQ(asked.text, "Number of plys:");
        EXPECT_EQ(asked.preset, preset) << c.text;
        if (c.depth == 0) {
            EXPECT_EQ(errors, std::vector<std::string>{"Invalid time.  No change made."});
        } else {
            expected = c.depth;
            item = IDM_PLYSEARCH;
            EXPECT_TRUE(errors.empty()) << c.text;
            EXPECT_EQ(Level, plysearch);
        }
        EXPECT_EQ(MaxLevel, expected) << c.text;
        EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{item}) << c.text;
    }
}

// Each level item leaves exactly its own check mark, also when chosen twice.
TEST_F(CommandTest, ExactlyOneLevelIsChecked) {
    Level = easygame;
    MarkLevel();
    struct Case {
        unsigned id;
        LEVELTYPE level;
        int maxLevel;       // after the command (-1: left alone)
        double averageTime; // after the command (-1: left alone)
    } cases[] = {
        {IDM_INFINITE, infinite, 23, -1}, {IDM_MATCHING, matching, -1, -1},
        {IDM_MATCHING, matching, -1, -1}, {IDM_EASY, easygame, 23, 5.0},
        {IDM_EASY, easygame, 23, 5.0},    {IDM_INFINITE, infinite, 23, -1},
    };
    for (const Case& c : cases) {
        MaxLevel = 9;
        AverageTime = 2.0;
        ASSERT_TRUE(Choose(c.id));
        EXPECT_EQ(Level, c.level) << c.id;
        EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{c.id});
        EXPECT_EQ(MaxLevel, c.maxLevel < 0 ? 9 : c.maxLevel) << c.id;
        EXPECT_EQ(AverageTime, c.averageTime < 0 ? 2.0 : c.averageTime) << c.id;
    }
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(CommandTest, SaveAsksForANameOnlyUntilTheGameHasOne) {
    ASSERT_TRUE(Choose(CM_NEWGAME));
    ChooseFile("first");
    ASSERT_TRUE(Choose(CM_SAVEGAME));
    EXPECT_EQ(dialogs, std::vector<std::string>{"32513"});
    // A name typed without an extension gets the pattern's.
    ASSERT_TRUE(FileExists("first.CHS"));
    EXPECT_EQ(std::filesystem::file_size(scratch / "first.CHS"), 906u);
    std::filesystem::remove(scratch / "first.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAME));
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(FileExists("first.CHS"));

    // After "Save as..." and after "Restore..." too.
    ChooseFile("second.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAMEAS));
    std::filesystem::remove(scratch / "second.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAME));
    EXPECT_TRUE(FileExists("second.CHS"));
    ChooseFile("first.CHS");
    ASSERT_TRUE(Choose(CM_RESTOREGAME));
    std::filesystem::remove(scratch / "first.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAME));
    EXPECT_TRUE(FileExists("first.CHS"));
    EXPECT_EQ(dialogs, (std::vector<std::string>{"32513", "32513", "32512"}));
    EXPECT_TRUE(errors.empty());
    // Both dialogs start on the pattern; the open one lists only the games.
    EXPECT_EQ(LastSeen("32513").caption, "Quendal Save Game As");
    EXPECT_EQ(LastSeen("32513").preset, "*.CHS");
    EXPECT_EQ(LastSeen("32512").caption, "Quendal File Open Game");
    EXPECT_EQ(LastSeen("32512").preset, "*.CHS");
    EXPECT_EQ(LastSeen("32512").files, (std::vector<std::string>{"first.CHS", "second.CHS"}));

    // "New" forgets the name.
    ASSERT_TRUE(Choose(CM_NEWGAME));
    ASSERT_TRUE(Choose(CM_SAVEGAME)); // cancelled
    EXPECT_EQ(dialogs.back(), "32513");
}

TEST_F(CommandTest, SaveNewGameRestoreBringsThePositionBack) {
    UserMove("e2", "e4");
    ASSERT_EQ(MoveNo, 2);
    ASSERT_TRUE(Choose(IDM_INFINITE));
    const std::string saved = Pieces(Board);
    const COLORTYPE toMove = Player;
    ChooseFile("game.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAMEAS));

    ASSERT_TRUE(Choose(CM_NEWGAME));
    Level = plysearch;
    MaxLevel = 3;
    MarkLevel();
    UserMove("d2", "d4");
    ASSERT_TRUE(Enabled(IDM_UNDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Enabled(IDM_REDO));

    ChooseFile("game.CHS");
    ASSERT_TRUE(Choose(CM_RESTOREGAME));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Pieces(Board), saved);
    EXPECT_EQ(Player, toMove);
    EXPECT_EQ(window->CurPlayer, toMove);
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Level, infinite);
    EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{IDM_INFINITE});
    EXPECT_FALSE(Enabled(IDM_UNDO));
    EXPECT_FALSE(Enabled(IDM_REDO));
    EXPECT_EQ(UseLib, 0);
    EXPECT_EQ(window->Files.NewGame, 0);
    EXPECT_EQ(std::string(window->Files.FileName), Path("game.CHS"));
}

// A file the loader refuses, one that is not there, or a file dialog left with Cancel
// leave the game, the record, the menu and the game's name as they were.
TEST_F(CommandTest, RefusedRestoreChangesNothing) {
    {
        std::ofstream shortFile(scratch / "short.CHS", std::ios::binary);
        shortFile << "ten bytes!";
    }
    ChooseFile("kept.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAMEAS));
    UserMove("e2", "e4");
    const std::string before = Pieces(Board);
    const int16_t moveNo = MoveNo;
    struct Case {
        unsigned command;
        const char* file;  // null: the dialog is cancelled
        const char* error; // null: none
    } cases[] = {
        {CM_RESTOREGAME, "short.CHS", "Game not loaded"},
        {CM_RESTOREGAME, "missing.CHS", "File not found"},
        {CM_RESTOREGAME, nullptr, nullptr},
        {CM_SAVEGAMEAS, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "cancelled");
        errors.clear();
        if (c.file) ChooseFile(c.file);
        ASSERT_TRUE(Choose(c.command));
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
        }
        EXPECT_EQ(Pieces(Board), before);
        EXPECT_EQ(MoveNo, moveNo);
        EXPECT_TRUE(Enabled(IDM_UNDO));
        EXPECT_EQ(window->Files.NewGame, 0);
        EXPECT_EQ(std::string(window->Files.FileName), Path("kept.CHS"));
    }
    // "Save" still writes under the name the game had, and only there.
    const auto size = std::filesystem::file_size(scratch / "short.CHS");
    std::filesystem::remove(scratch / "kept.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAME));
    EXPECT_TRUE(FileExists("kept.CHS"));
    EXPECT_EQ(std::filesystem::file_size(scratch / "short.CHS"), size);
    EXPECT_FALSE(FileExists("missing.CHS"));
    EXPECT_FALSE(FileExists("*.CHS"));

    // A game without a name keeps asking for one; what could be replayed still can.
    ASSERT_TRUE(Choose(CM_NEWGAME));
    UserMove("e2", "e4");
    ASSERT_TRUE(Choose(IDM_UNDO));
    errors.clear();
    ChooseFile("short.CHS");
    ASSERT_TRUE(Choose(CM_RESTOREGAME));
    ASSERT_TRUE(Choose(CM_RESTOREGAME)); // cancelled
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(window->Files.NewGame, 1);
    EXPECT_TRUE(Enabled(IDM_UNDO));
    EXPECT_TRUE(Enabled(IDM_REDO));
    ASSERT_TRUE(Choose(CM_SAVEGAME)); // asks (and is cancelled)
    EXPECT_EQ(dialogs.back(), "32513");
    EXPECT_EQ(std::filesystem::file_size(scratch / "short.CHS"), size);
}

TEST_F(CommandTest, FailedSaveAsKeepsTheGameUnnamed) {
    ChooseFile("nowhere/game.CHS");
    ASSERT_TRUE(Choose(CM_SAVEGAMEAS));
    EXPECT_EQ(errors, std::vector<std::string>{"Error during Save"});
    EXPECT_EQ(window->Files.NewGame, 1);
    ASSERT_TRUE(Choose(CM_SAVEGAME)); // asks again (and is cancelled)
    EXPECT_EQ(dialogs.back(), "32513");
}

TEST_F(CommandTest, UndoAndRedoFollowTheRecord) {
    ASSERT_TRUE(Choose(CM_NEWGAME));
    EXPECT_FALSE(Choose(IDM_UNDO));
    EXPECT_FALSE(Choose(IDM_REDO));
    UserMove("e2", "e4");
    EXPECT_TRUE(Enabled(IDM_UNDO));
    EXPECT_FALSE(Enabled(IDM_REDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    EXPECT_EQ(MoveNo, 0);
    EXPECT_FALSE(Enabled(IDM_UNDO));
    EXPECT_TRUE(Enabled(IDM_REDO));
    // A new move: the two taken back are gone, and redo with them.
    UserMove("d2", "d4");
    EXPECT_EQ(MoveNo, 2);
    EXPECT_TRUE(Enabled(IDM_UNDO));
    EXPECT_FALSE(Enabled(IDM_REDO));
    SimulateKey(hwnd, VK_BACK, KEY_CONTROL_DOWN); // the key is refused with the item
    Pump();
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Board[Sq("d4")].piece, pawn);
}

// "&Undo" and "&Redo" after each command, from a game with moves on both sides of the
// current one (four half-moves, the last taken back): the items are enabled exactly when
// they can act; "&New", "&Restore..." and a set-up (which start a new record, as another
// side to move does) grey both, a move (the user's or the computer's) leaves nothing to
// redo.
TEST_F(CommandTest, UndoAndRedoStatesAfterEveryCommand) {
    struct Case {
        const char* what;
        std::vector<unsigned> commands;
        std::function<void()> answer; // queues the dialogs' answers
        bool undo, redo;
    };
    auto type = [this](const char* text) { return [this, text] { Type(text); }; };
    auto file = [this](const char* name) { return [this, name] { ChooseFile(name); }; };
    const Case cases[] = {
        {"new", {CM_NEWGAME}, nullptr, false, false},
        {"restore", {CM_RESTOREGAME}, file("kept.CHS"), false, false},
        {"restore cancelled", {CM_RESTOREGAME}, nullptr, true, true},
        {"restore refused", {CM_RESTOREGAME}, file("missing.CHS"), true, true},
        {"save (asks, cancelled)", {CM_SAVEGAME}, nullptr, true, true},
        {"save as", {CM_SAVEGAMEAS}, file("other.CHS"), true, true},
        {"undo", {IDM_UNDO}, nullptr, true, true},
        {"redo", {IDM_REDO}, nullptr, true, false},
        {"arrange, done unchanged", {IDM_MOVEPIECES, EM_DONE}, nullptr, true, true},
        // Another side to move is a new position: the moves were the other side's.
        {"arrange, turn, done", {IDM_MOVEPIECES, IDM_WHITETURN, EM_DONE}, nullptr, false, false},
        {"arrange, clear, cancel", {IDM_MOVEPIECES, EM_CLEAR, EM_CANCEL}, nullptr, false, false},
        {"easy", {IDM_EASY}, nullptr, true, true},
        {"time per move", {IDM_MOVETIME}, type("2"), true, true},
        {"total time", {IDM_TOTALTIME}, type("9"), true, true},
        {"matching", {IDM_MATCHING}, nullptr, true, true},
        {"infinite", {IDM_INFINITE}, nullptr, true, true},
        {"play search", {IDM_PLYSEARCH}, type("2"), true, true},
        {"mate search", {IDM_MATESEARCH}, nullptr, true, false},
        {"demo", {IDM_DEMO}, nullptr, true, false},
        {"piece values", {IDM_PIECEVALUES}, nullptr, true, true},
        {"sound", {IDM_SOUND}, nullptr, true, true},
        {"colours", {IDM_COLORS}, nullptr, true, true},
        {"reverse board", {IDM_REVERSEBOARD}, nullptr, true, true},
        {"best line", {IDM_BESTLINE}, nullptr, true, true},
        {"pass", {IDM_PASS}, nullptr, true, false},
        {"hint", {IDM_HINT}, nullptr, true, false},
        {"how to", {CM_HOWTO}, nullptr, true, true},
        {"about", {CM_ABOUT}, nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ChooseFile("kept.CHS");
        ASSERT_TRUE(Choose(CM_SAVEGAMEAS));
        window->Files.NewGame = 1; // "&Save" asks
        UserMove("e2", "e4");
        UserMove("d2", "d4");
        ASSERT_EQ(MoveNo, 4);
        ASSERT_TRUE(Choose(IDM_UNDO));
        ASSERT_TRUE(Enabled(IDM_UNDO) && Enabled(IDM_REDO));
        onPoll = [] {
            if (AutoPlay && MoveNo >= 5) PostMessage(hWndMain, WM_COMMAND, IDM_STOP, 0);
        };
        if (c.answer) c.answer();
        for (unsigned id : c.commands) ASSERT_TRUE(Choose(id)) << id;
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(Enabled(IDM_UNDO), c.undo);
        EXPECT_EQ(Enabled(IDM_REDO), c.redo);
        EXPECT_EQ(Enabled(IDM_UNDO), MovTab[Depth].movpiece != empty);
        EXPECT_EQ(Enabled(IDM_REDO), Depth < -1);
    }
}

// A piece picked up for a move is put down by a command that changes the board or the
// turn: no move is pending afterwards and the board shows what a full repaint shows (no
// piece left hanging at the mouse, no negative, no bare square).
TEST_F(CommandTest, CommandsPutDownAPickedPiece) {
    struct Case {
        const char* what;
        std::vector<unsigned> commands;
        bool withFile;
    } cases[] = {
        {"new", {CM_NEWGAME}, false},
        {"restore", {CM_RESTOREGAME}, true},
        {"undo", {IDM_UNDO}, false},
        {"redo", {IDM_REDO}, false},
        {"arrange", {IDM_MOVEPIECES, EM_CANCEL}, false},
        {"reverse board", {IDM_REVERSEBOARD}, false},
        {"pass", {IDM_PASS}, false},
        {"hint", {IDM_HINT}, false},
        {"demo", {IDM_DEMO}, false},
        {"mate search", {IDM_MATESEARCH}, false},
    };
    auto picture = [this] {
        std::vector<COLORREF> pixels;
        const RECT& r = window->MainWndRect;
        for (int y = r.top; y < r.bottom; y += 3)
            for (int x = r.left; x < r.right; x += 3) pixels.push_back(GetScreenPixel(hwnd, x, y));
        return pixels;
    };
    for (bool select : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (select ? ", select mode" : ", drag mode"));
            TearDown();
            SetUp();
            if (select) Command(IDM_MOUSESELECT);
            ChooseFile("game.CHS");
            ASSERT_TRUE(Choose(CM_SAVEGAMEAS));
            UserMove("e2", "e4");
            if (c.commands[0] == IDM_REDO) {
                ASSERT_TRUE(Choose(IDM_UNDO));
            }
            onPoll = [] {
                if (AutoPlay && MoveNo >= 3) PostMessage(hWndMain, WM_COMMAND, IDM_STOP, 0);
            };
            const POINT knight = SquareCentre(Sq(Player == white ? "g1" : "g8"));
            SimulateMouse(hwnd, WM_LBUTTONDOWN, knight.x, knight.y, MK_LBUTTON);
            SimulateMouse(hwnd, WM_MOUSEMOVE, knight.x + 40, knight.y + 50, MK_LBUTTON);
            Pump();
            ASSERT_EQ(window->Input.GotStartSquare, 1);
            if (c.withFile) ChooseFile("game.CHS");
            for (unsigned id : c.commands) ASSERT_TRUE(Choose(id)) << id;
            EXPECT_EQ(window->Input.GotStartSquare, 0);
            const auto shown = picture();
            InvalidateRect(hwnd, nullptr, TRUE);
            UpdateWindow(hwnd);
            EXPECT_EQ(picture(), shown);
        }
    }
}

// "&Pass": the user takes the other side and the computer moves for the side he had.
TEST_F(CommandTest, PassMakesTheComputerMoveForTheUser) {
    ASSERT_EQ(window->CurPlayer, white);
    ASSERT_TRUE(Choose(IDM_PASS));
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(Board[MovTab[-1].new1].color, white);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(window->CurPlayer, black);
    EXPECT_EQ(ComputerColor, white);
    EXPECT_TRUE(MenuShows(IDM_PASS)); // the main menu is back
    UserMove("e7", "e5");
    EXPECT_EQ(MoveNo, 3);
    EXPECT_EQ(MovTab[-2].old, Sq("e7"));
    EXPECT_EQ(MovTab[-2].new1, Sq("e5"));
    EXPECT_EQ(Player, black);
}

// "Hint" shows the expected move when there is one, without a search; otherwise it
// searches one ply. The board is the same afterwards.
TEST_F(CommandTest, HintShowsThePredictionOrSearchesOnePly) {
    const std::string start = Pieces(Board);
    HintLine[0] = MOVETYPE{Sq("e4"), Sq("e2"), 0, pawn, empty};
    HintLine[1] = ZeroMove;
    const long pollsBefore = polls;
    ASSERT_TRUE(Choose(IDM_HINT));
    EXPECT_EQ(polls, pollsBefore);
    EXPECT_EQ(Field(window->TInfo->Message), std::string(MoveStr(&HintLine[0])) + " ");
    EXPECT_EQ(Pieces(Board), start);

    ClearHint();
    MaxDepth = 0;
    ASSERT_TRUE(Choose(IDM_HINT));
    EXPECT_GT(polls, pollsBefore);
    EXPECT_EQ(MaxDepth, 1);
    ASSERT_NE(HintLine[0].movpiece, empty);
    EXPECT_EQ(Board[HintLine[0].old].color, white);
    EXPECT_EQ(Pieces(Board), start);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(Depth, -1);
}

TEST_F(CommandTest, HintAfterUndoLeavesNothingToRedo) {
    UserMove("e2", "e4");
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Enabled(IDM_REDO));
    ASSERT_TRUE(Choose(IDM_HINT));
    EXPECT_FALSE(Enabled(IDM_REDO));
    UserMove("d2", "d4");
    EXPECT_EQ(Board[Sq("d4")].piece, pawn);
}

// The demo plays inside the command until Stop; then the user plays the side to move and
// the easy level is back with its frames.
TEST_F(CommandTest, DemoPlaysUntilStop) {
    Level = easygame;
    AverageTime = 0.05;
    MarkLevel();
    onPoll = [] {
        if (MoveNo >= 6 && AutoPlay) PostMessage(hWndMain, WM_COMMAND, IDM_STOP, 0);
    };
    ASSERT_TRUE(Choose(IDM_DEMO));
    EXPECT_EQ(AutoPlay, 0);
    EXPECT_GE(MoveNo, 6);
    EXPECT_EQ(Level, easygame);
    EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{IDM_EASY});
    EXPECT_EQ(window->CurPlayer, Player);
    EXPECT_EQ(ComputerColor, Opponent);
    EXPECT_TRUE(MenuShows(IDM_DEMO));
    EXPECT_EQ(WhoseTurn, 0);
    // The user moves a piece of the side to move; the computer answers once.
    onPoll = nullptr;
    Level = plysearch;
    const int16_t moveNo = MoveNo;
    const COLORTYPE user = Player;
    ASSERT_TRUE(Choose(IDM_HINT)); // a move the side to move may make
    const MOVETYPE move = HintLine[0];
    ASSERT_NE(move.movpiece, empty);
    Click(move.old);
    Click(move.new1);
    Pump();
    EXPECT_EQ(MoveNo, moveNo + 2);
    EXPECT_EQ(Player, user);
    EXPECT_EQ(AutoPlay, 0);
}

// "MateSearch" makes the computer find and play the mate for the side to move at once.
TEST_F(CommandTest, MateSearchPlaysTheMate) {
    Position("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    MaxLevel = 23;
    MarkLevel();
    ASSERT_TRUE(Choose(IDM_MATESEARCH));
    ASSERT_FALSE(seen_.empty());
    const DialogSeen& end = seen_.back();
    EXPECT_EQ(end.name, "24349");
    EXPECT_EQ(end.text, "CHECK MATE");
    EXPECT_EQ(end.board[Sq("a8")].piece, rook);
    EXPECT_EQ(end.board[Sq("a8")].color, white);
    EXPECT_EQ(Level, matesearch);
    EXPECT_EQ(CheckedLevels(), std::vector<unsigned>{IDM_MATESEARCH});
}

// The user plays the side the computer hands back: the other one after a mate search
// that moved, the side to move after one that found no mate (and so played nothing),
// also when it is chosen as "&Pass" at the mate search level.
TEST_F(CommandTest, MateSearchLeavesTheUserASideToPlay) {
    struct Case {
        const char* fen;
        unsigned command;
        int moves; // made by the computer
    } cases[] = {
        {"7k/8/8/8/8/8/1R6/R6K w - - 0 1", IDM_MATESEARCH, 1}, // mate in two
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", IDM_MATESEARCH, 0},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", IDM_PASS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        TearDown();
        SetUp();
        Position(c.fen);
        MaxLevel = 3;
        if (c.command == IDM_PASS) {
            ASSERT_TRUE(Choose(IDM_MATESEARCH));
        }
        const int16_t moveNo = MoveNo;
        ASSERT_TRUE(Choose(c.command));
        EXPECT_EQ(MoveNo - moveNo, c.moves);
        EXPECT_EQ(window->CurPlayer, Player);
        EXPECT_EQ(ComputerColor, Opponent);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(CommandTest, SwitchesFollowTheirFlags) {
    struct Switch {
        unsigned id;
        int16_t* flag;
    } switches[] = {{IDM_SOUND, &SoundOn}, {IDM_BESTLINE, &ShowBestLine}};
    for (const Switch& s : switches) {
        const int16_t start = *s.flag;
        for (int i = 1; i <= 2; ++i) {
            ASSERT_TRUE(Choose(s.id));
            EXPECT_EQ(*s.flag, i == 1 ? !start : start) << s.id;
            EXPECT_EQ(Checked(s.id), *s.flag == 1) << s.id;
        }
    }
    window->TInfo->BestLine->SetText("e2-e4 e7-e5");
    ASSERT_TRUE(ShowBestLine);
    ASSERT_TRUE(Choose(IDM_BESTLINE));
    EXPECT_EQ(Field(window->TInfo->BestLine), "");
}

// "Reverse board" turns the picture: e1's king is drawn where e8's was, and back.
TEST_F(CommandTest, ReverseBoardTurnsThePicture) {
    auto picture = [this](POINT at) {
        std::vector<COLORREF> pixels;
        for (int dy = 0; dy < SQUARESIZE; dy += 3)
            for (int dx = 0; dx < SQUARESIZE; dx += 3)
                pixels.push_back(GetScreenPixel(hwnd, at.x + dx, at.y + dy));
        return pixels;
    };
    const POINT bottom = GetSquareXY(Sq("e1")), top = GetSquareXY(Sq("e8"));
    const auto whiteKing = picture(bottom), blackKing = picture(top);
    ASSERT_NE(whiteKing, blackKing);
    ASSERT_TRUE(Choose(IDM_REVERSEBOARD));
    EXPECT_EQ(Turned, 1);
    EXPECT_EQ(GetSquareXY(Sq("e1")).y, top.y);
    EXPECT_EQ(picture(GetSquareXY(Sq("e1"))), whiteKing);
    EXPECT_EQ(picture(GetSquareXY(Sq("e8"))), blackKing);
    ASSERT_TRUE(Choose(IDM_REVERSEBOARD));
    EXPECT_EQ(Turned, 0);
    EXPECT_EQ(picture(bottom), whiteKing);
}

TEST_F(CommandTest, ExitClosesTheWindowAndWritesTheSettings) {
    ASSERT_FALSE(std::filesystem::exists(SettingsFile()));
    ASSERT_TRUE(Choose(CM_QUIT));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// A game saved in demo mode comes back with the demo switched on; until its turn comes
// nothing runs, and the window closes at once when asked.
TEST_F(CommandTest, RestoredDemoGameClosesAtOnce) {
    AutoPlay = 1;
    ASSERT_TRUE(SaveBoard(Path("demo.CHS").c_str()));
    AutoPlay = 0;
    ChooseFile("demo.CHS");
    ASSERT_TRUE(Choose(CM_RESTOREGAME));
    EXPECT_EQ(AutoPlay, 1);
    SimulateCloseRequest(hwnd);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(CommandTest, HelpMenuBoxes) {
    ASSERT_TRUE(Choose(CM_ABOUT));
    ASSERT_TRUE(Choose(CM_HOWTO));
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].name, "About");
    EXPECT_EQ(seen_[0].caption, "About Quendal");
    EXPECT_EQ(seen_[1].name, "HOWTO");
    EXPECT_EQ(seen_[1].caption, "How to Use The Help System");
}
