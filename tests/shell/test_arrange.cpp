// Arrange mode in the real window: entering and leaving it, clicks on the board and on
// the edit bar, the checks of "&Done", "C&ancel", the side to move, and playing on from a
// position that was set up.
#include "commandwindow.h"
#include "display/edit.h"
#include "display/layout.h"
#include "engine/movgen.h"
#include "game/book.h"

class ArrangeTest : public CommandTest {
protected:
    // A click on a palette cell of the edit bar, through the window system.
    void Select(int cell) {
        POINT p = PaletteCellXY(cell);
        SimulateMouse(window->Arrange.TEditBar, WM_LBUTTONDOWN, p.x + 18, p.y + 18, MK_LBUTTON);
        SimulateMouse(window->Arrange.TEditBar, WM_LBUTTONUP, p.x + 18, p.y + 18);
        Pump();
    }
    // Puts the piece of `cell` on each square (empty ones).
    void Put(int cell, std::initializer_list<const char*> squares) {
        Select(cell);
        for (const char* square : squares) {
            Click(Sq(square));
            Pump();
        }
    }
    bool InArrangeMode() const {
        return window->Arrange.EditingBoard && Editing &&
               IsWindowVisible(window->Arrange.TEditBar) && !IsWindowVisible(window->TInfo) &&
               window->Arrange.SaveBoard;
    }
    bool InNormalMode() const {
        return !window->Arrange.EditingBoard && !Editing &&
               !IsWindowVisible(window->Arrange.TEditBar) && IsWindowVisible(window->TInfo) &&
               !window->Arrange.SaveBoard;
    }
    // The edit bar's picture.
    std::vector<COLORREF> Palette() {
        std::vector<COLORREF> pixels;
        const POINT origin = InfoPanelOrigin();
        for (int y = 0; y < EDITBARHEIGHT; y += 2)
            for (int x = 0; x < EDITBARWIDTH; x += 2)
                pixels.push_back(GetScreenPixel(hwnd, origin.x + x, origin.y + y));
        return pixels;
    }
};

enum Cell { WK = 0, WQ, WR, WB, WN, WP, BK, BQ, BR, BB, BN, BP };

TEST_F(ArrangeTest, DoneWithoutAClickReturnsTheGameUnchanged) {
    UserMove("e2", "e4");
    const std::string before = Pieces(Board);
    const int16_t moveNo = MoveNo;
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    EXPECT_TRUE(InArrangeMode());
    EXPECT_TRUE(MenuShows(EM_DONE));
    EXPECT_FALSE(MenuShows(IDM_PASS));
    EXPECT_TRUE(Checked(IDM_WHITETURN));
    EXPECT_FALSE(Checked(IDM_BLACKTURN));
    ASSERT_TRUE(Choose(EM_DONE));
    EXPECT_TRUE(InNormalMode());
    EXPECT_TRUE(MenuShows(IDM_PASS));
    EXPECT_EQ(Pieces(Board), before);
    EXPECT_EQ(MoveNo, moveNo);
    EXPECT_TRUE(Enabled(IDM_UNDO)); // the record is still there
    EXPECT_TRUE(errors.empty());
}

// What "&Done" says of a set-up: a refused one keeps the user in arrange mode with the
// position as set up; only the side that has just moved may not be in check.
TEST_F(ArrangeTest, DoneChecksThePosition) {
    static const char* const wrong = "Wrong number of pieces";
    static const char* const illegal = "Illegal King position";
    struct Case {
        const char* what;
        bool clear;
        unsigned turn;
        std::vector<std::pair<int, const char*>> pieces;
        const char* error; // null: accepted
    } cases[] = {
        {"no kings", true, IDM_WHITETURN, {}, wrong},
        {"two white kings", false, IDM_WHITETURN, {{WK, "e4"}}, wrong},
        {"two black kings", false, IDM_WHITETURN, {{BK, "e5"}}, wrong},
        {"seventeen white", false, IDM_WHITETURN, {{WP, "e4"}}, wrong},
        {"seventeen black", false, IDM_BLACKTURN, {{BN, "e5"}}, wrong},
        {"black king missing", true, IDM_WHITETURN, {{WK, "e1"}}, wrong},
        {"black king in check, White to move",
         true,
         IDM_WHITETURN,
         {{WK, "e1"}, {BK, "e8"}, {WR, "e2"}},
         illegal},
        {"white king in check, Black to move",
         true,
         IDM_BLACKTURN,
         {{WK, "e1"}, {BK, "e8"}, {BR, "e2"}},
         illegal},
        {"black king in check, Black to move",
         true,
         IDM_BLACKTURN,
         {{WK, "e1"}, {BK, "e8"}, {WR, "e2"}},
         nullptr},
        {"pawns on the last ranks (not examined)",
         true,
         IDM_WHITETURN,
         {{WK, "e1"}, {BK, "e8"}, {WP, "a8"}, {BP, "h1"}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Choose(CM_NEWGAME));
        ASSERT_TRUE(Choose(IDM_MOVEPIECES));
        ASSERT_TRUE(Choose(c.turn));
        if (c.clear) {
            ASSERT_TRUE(Choose(EM_CLEAR));
        }
        for (const auto& [cell, square] : c.pieces) Put(cell, {square});
        const std::string setUp = Pieces(Board);
        errors.clear();
        ASSERT_TRUE(Choose(EM_DONE));
        EXPECT_EQ(Pieces(Board), setUp);
        if (!c.error) {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(InNormalMode());
            continue;
        }
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_TRUE(InArrangeMode());
        ASSERT_TRUE(Choose(EM_CANCEL));
    }
}

// The undo and redo keys reach the window in arrange mode too (its bar has no items to
// grey them); they leave the record and the board being set up alone.
TEST_F(ArrangeTest, UndoAndRedoKeysDoNothingWhileSettingUp) {
    UserMove("e2", "e4");
    UserMove("d2", "d4");
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Enabled(IDM_UNDO) && Enabled(IDM_REDO));
    const int16_t moveNo = MoveNo, depth = Depth;
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    Click(Sq("a1"));
    Pump();
    const std::string setUp = Pieces(Board);
    for (LPARAM key : {KEY_ALT_DOWN, KEY_CONTROL_DOWN}) {
        SimulateKey(hwnd, VK_BACK, key);
        Pump();
        EXPECT_EQ(Pieces(Board), setUp) << key;
        EXPECT_EQ(MoveNo, moveNo) << key;
        EXPECT_EQ(Depth, depth) << key;
        EXPECT_TRUE(InArrangeMode()) << key;
    }
    ASSERT_TRUE(Choose(EM_CANCEL));
    EXPECT_EQ(Board[Sq("a1")].piece, rook);
    EXPECT_EQ(MoveNo, moveNo);
}

// A click takes a piece off its square, a second one puts the selected piece there.
TEST_F(ArrangeTest, ClicksToggleSquares) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "board turned" : "White at the bottom");
        if (turned) {
            ASSERT_TRUE(Choose(IDM_REVERSEBOARD));
        }
        const std::string start = Pieces(Board);
        ASSERT_TRUE(Choose(IDM_MOVEPIECES));
        Select(BN);
        EXPECT_EQ(window->Arrange.TEditBar->SelectedItem, BN);
        Click(Sq("e2"));
        Pump();
        EXPECT_EQ(Board[Sq("e2")].piece, empty);
        EXPECT_FALSE(ShowsPiece("e2"));
        Click(Sq("e2"));
        Pump();
        EXPECT_EQ(Board[Sq("e2")].piece, knight);
        EXPECT_EQ(Board[Sq("e2")].color, black);
        EXPECT_TRUE(ShowsPiece("e2"));
        std::string expected = start;
        expected[12] = 'n'; // e2, the 13th of the 64
        EXPECT_EQ(Pieces(Board), expected);
        // Off the board: nothing.
        SimulateMouse(hwnd, WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
        Pump();
        EXPECT_EQ(Pieces(Board), expected);
        ASSERT_TRUE(Choose(EM_CANCEL));
    }
}

// Selecting a cell redraws the old one plain and the new one as a negative, exactly as a
// full repaint shows them; the selected cell again changes nothing.
TEST_F(ArrangeTest, PaletteSelectionIsDrawnInPlace) {
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    const auto first = Palette();
    Select(WK);
    EXPECT_EQ(window->Arrange.TEditBar->SelectedItem, WK);
    EXPECT_EQ(Palette(), first);
    Select(BQ);
    EXPECT_EQ(window->Arrange.TEditBar->SelectedItem, BQ);
    const auto selected = Palette();
    EXPECT_NE(selected, first);
    InvalidateRect(window->Arrange.TEditBar, nullptr, TRUE);
    UpdateWindow(window->Arrange.TEditBar);
    EXPECT_EQ(Palette(), selected);
    // Beside the cells: nothing.
    SimulateMouse(window->Arrange.TEditBar, WM_LBUTTONUP, 1, EDITBARHEIGHT - 1);
    Pump();
    EXPECT_EQ(window->Arrange.TEditBar->SelectedItem, BQ);
    // The selection stays for the next use of the mode.
    ASSERT_TRUE(Choose(EM_DONE));
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    EXPECT_EQ(window->Arrange.TEditBar->SelectedItem, BQ);
}

// The easy level's frames mark what the computer attacks; they would be stale while
// pieces are moved about, so they are off in arrange mode and back when it ends.
TEST_F(ArrangeTest, NoAttackFramesWhileSettingUp) {
    Position("4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1"); // the knight hangs to the pawn
    auto board = [this] {
        std::vector<COLORREF> pixels;
        for (int square = 0; square < BOARDSIZE; ++square)
            if (OnBoard(square))
                for (int d = 0; d < SQUARESIZE; d += 5) {
                    pixels.push_back(SquarePixel(square, d, 1));
                    pixels.push_back(SquarePixel(square, 1, d));
                }
        return pixels;
    };
    const auto plain = board();
    ASSERT_TRUE(Choose(IDM_EASY));
    const auto framed = board();
    ASSERT_NE(framed, plain);
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    EXPECT_EQ(board(), plain);
    Click(Sq("a1")); // a change is drawn without frames too
    Click(Sq("a1"));
    Pump();
    EXPECT_EQ(board(), plain);
    ASSERT_TRUE(Choose(EM_CANCEL));
    EXPECT_EQ(board(), framed);
}

TEST_F(ArrangeTest, CancelAfterClearRestoresEveryPiece) {
    UserMove("e2", "e4");
    const std::string before = Pieces(Board);
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    ASSERT_TRUE(Choose(EM_CLEAR));
    EXPECT_EQ(Pieces(Board), std::string(64, '.'));
    ASSERT_TRUE(Choose(EM_CANCEL));
    EXPECT_TRUE(InNormalMode());
    EXPECT_EQ(Pieces(Board), before);
    EXPECT_TRUE(ShowsPiece("e4"));
    EXPECT_TRUE(ShowsPiece("a1"));
    EXPECT_TRUE(errors.empty());
}

// The side to move changes at once, and Cancel keeps the choice.
TEST_F(ArrangeTest, TurnChoiceTakesEffectAtOnce) {
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    ASSERT_TRUE(Choose(IDM_BLACKTURN));
    EXPECT_TRUE(Checked(IDM_BLACKTURN));
    EXPECT_FALSE(Checked(IDM_WHITETURN));
    EXPECT_EQ(Player, black);
    EXPECT_EQ(Opponent, white);
    EXPECT_EQ(window->CurPlayer, black);
    EXPECT_EQ(ComputerColor, white);
    ASSERT_TRUE(Choose(EM_CANCEL));
    EXPECT_EQ(Player, black);
    // Entering again shows the side the user plays.
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    EXPECT_TRUE(Checked(IDM_BLACKTURN));
    EXPECT_FALSE(Checked(IDM_WHITETURN));
}

// A set-up position starts a new record: nothing to undo, no book, and the game goes on
// from it with the side chosen.
TEST_F(ArrangeTest, SetUpPositionIsPlayedFromWithoutTheBook) {
    ResetOpening(FindLibraryFile());
    ASSERT_GT(Openings[0], 0);
    ASSERT_TRUE(Choose(CM_NEWGAME));
    UserMove("e2", "e4");
    ASSERT_EQ(InLibrary, 1); // the book answered
    ASSERT_TRUE(Enabled(IDM_UNDO));
    const std::string before = Pieces(Board);
    // The same position again, but set up: e4's pawn off and on.
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    Click(Sq("e4"));
    Put(WP, {"e4"});
    ASSERT_EQ(Pieces(Board), before);
    ASSERT_TRUE(Choose(EM_DONE));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(InNormalMode());
    EXPECT_EQ(UseLib, 0);
    EXPECT_FALSE(Enabled(IDM_UNDO));
    EXPECT_FALSE(Enabled(IDM_REDO));
    UserMove("d2", "d4");
    EXPECT_EQ(Board[Sq("d4")].piece, pawn);
    EXPECT_EQ(InLibrary, 0);
    EXPECT_GT(MaxDepth, 0); // the reply was searched
    EXPECT_EQ(Board[MovTab[-1].new1].color, black);
    EXPECT_EQ(Player, white);
}
