// Playing in the real main window: the window itself, a user move and the computer's
// reply, clicks that make no move, clicks while the computer searches, the two mouse
// modes, undo and redo.
#include "display/drag.h"
#include "game/score.h"
#include "shellfixture.h"

TEST_F(ShellTest, WindowStartsWithTheMainMenuAndAFixedPlace) {
    char title[40];
    GetWindowText(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Quendal V1.2");
    EXPECT_EQ(window->Attr.X, 5);
    EXPECT_EQ(window->Attr.Y, 5);
    EXPECT_EQ(window->Attr.Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    MenuItemView view;
    ASSERT_TRUE(GetMenuItemView(hwnd, IDM_UNDO, &view));
    EXPECT_FALSE(view.Enabled);
    ASSERT_TRUE(GetMenuItemView(hwnd, IDM_SOUND, &view));
    EXPECT_TRUE(view.Checked);
    EXPECT_FALSE(MenuShows(IDM_STOP));
    EXPECT_EQ(GetClassCursor(hwnd), LoadCursor("Hand"));
    EXPECT_TRUE(ShowsPiece("e2"));
    EXPECT_FALSE(ShowsPiece("e4"));
}

TEST_F(ShellTest, UserMoveIsAnsweredBySearchAndShownOnBoardAndPanel) {
    UserMove("e2", "e4");
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Player, white);
    EXPECT_EQ(Board[Sq("e4")].piece, pawn);
    EXPECT_TRUE(ShowsPiece("e4"));
    EXPECT_FALSE(ShowsPiece("e2"));
    EXPECT_EQ(Field(window->TInfo->WhiteInfo).substr(8), "001. Pe2-e4");
    // The reply stands on the board where the record says.
    const MOVETYPE reply = LastMove();
    EXPECT_EQ(Board[reply.new1].color, black);
    EXPECT_TRUE(ShowsPiece(Coord(reply).substr(2, 2).c_str()));
    EXPECT_NE(Field(window->TInfo->BlackInfo).find(MoveStr(&reply)), std::string::npos);
    EXPECT_EQ(Field(window->TInfo->Color), "White");
    EXPECT_EQ(beeps, 1);
    // The main menu is back, undo is possible, the turn is over.
    EXPECT_TRUE(MenuShows(IDM_UNDO));
    MenuItemView view;
    GetMenuItemView(hwnd, IDM_UNDO, &view);
    EXPECT_TRUE(view.Enabled);
    EXPECT_EQ(WhoseTurn, 0);
    EXPECT_EQ(ComputerThinking, 0);
}

TEST_F(ShellBookTest, ComputerAnswersFromTheBookAndSaysSo) {
    UserMove("e2", "e4");
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(InLibrary, 1);
    // No search ran, and a book move leaves nothing to ponder on.
    EXPECT_EQ(MaxDepth, 0);
    EXPECT_EQ(HintLine[0].movpiece, empty);
}

// Clicks that make no move: the first on nothing of the user's, the second off the board
// or to a square no move reaches.
TEST_F(ShellTest, ClicksThatMakeNoMoveChangeNothing) {
    struct Case {
        const char* name;
        std::vector<POINT> clicks;
        const char* message;
    };
    POINT e2 = SquareCentre(Sq("e2")), e5 = SquareCentre(Sq("e5"));
    POINT e7 = SquareCentre(Sq("e7")), e4 = SquareCentre(Sq("e4"));
    const Case cases[] = {
        {"empty square first", {e4}, ""},
        {"opponent's piece first", {e7}, ""},
        {"off the board second", {e2, {2, 2}}, "Invalid Move"},
        {"unreachable square second", {e2, e5}, "IMPOSSIBLE MOVE "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Message("");
        for (POINT p : c.clicks) {
            SimulateMouse(hwnd, WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
            Pump();
        }
        EXPECT_EQ(MoveNo, 0);
        EXPECT_EQ(window->Input.GotStartSquare, 0);
        EXPECT_FALSE(DragActive());
        EXPECT_EQ(Field(window->TInfo->Message), c.message);
        EXPECT_TRUE(ShowsPiece("e2"));
    }
}

TEST_F(ShellTest, ClicksWhileTheComputerSearchesAreIgnored) {
    bool stopShown = false, mainShown = true;
    onPoll = [&] {
        if (polls == 1) {
            stopShown = MenuShows(IDM_STOP);
            mainShown = MenuShows(CM_NEWGAME);
            Click(Sq("d2"));
            Click(Sq("d4"));
        }
    };
    UserMove("e2", "e4");
    EXPECT_TRUE(stopShown);
    EXPECT_FALSE(mainShown);
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Board[Sq("d2")].piece, pawn);
    EXPECT_EQ(window->Input.GotStartSquare, 0);
    EXPECT_FALSE(DragActive());
    EXPECT_TRUE(ShowsPiece("d2"));
}

// Select mode shows the picked piece as the negative of its square; switching to drag
// mode with a piece picked lets it follow the mouse, and the move still completes.
TEST_F(ShellTest, SelectModeShowsNegativeThenDragModeTakesOver) {
    const SQUARETYPE g1 = Sq("g1");
    const COLORREF corner = SquarePixel(g1, 1, 1);
    Command(IDM_MOUSESELECT);
    Pump();
    EXPECT_EQ(window->Input.Dragging, 0);
    Click(g1);
    Pump();
    EXPECT_EQ(window->Input.GotStartSquare, 1);
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(SquarePixel(g1, 1, 1), corner ^ 0xFFFFFF);

    Command(IDM_MOUSEDRAG);
    Pump();
    EXPECT_EQ(window->Input.Dragging, 1);
    EXPECT_TRUE(DragActive());
    EXPECT_EQ(SquarePixel(g1, 1, 1), corner);

    Click(Sq("f3"));
    Pump();
    EXPECT_EQ(Board[Sq("f3")].piece, knight);
    EXPECT_FALSE(DragActive());
    EXPECT_FALSE(ShowsPiece("g1"));
    EXPECT_EQ(MoveNo, 2);
}

TEST_F(ShellTest, SelectModeMovesAPiece) {
    Command(IDM_MOUSESELECT);
    Pump();
    UserMove("d2", "d4");
    EXPECT_EQ(Board[Sq("d4")].piece, pawn);
    EXPECT_TRUE(ShowsPiece("d4"));
    EXPECT_FALSE(ShowsPiece("d2"));
    EXPECT_EQ(MoveNo, 2);
}

TEST_F(ShellTest, UndoAndRedoFollowTheRecordAndTheMenu) {
    auto enabled = [&](unsigned id) {
        MenuItemView view;
        GetMenuItemView(hwnd, id, &view);
        return bool(view.Enabled);
    };
    UserMove("e2", "e4");
    Command(IDM_UNDO);
    Pump();
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(Player, black);
    EXPECT_EQ(window->CurPlayer, black);
    EXPECT_TRUE(enabled(IDM_UNDO));
    EXPECT_TRUE(enabled(IDM_REDO));
    Command(IDM_UNDO);
    Pump();
    EXPECT_EQ(MoveNo, 0);
    EXPECT_FALSE(ShowsPiece("e4"));
    EXPECT_FALSE(enabled(IDM_UNDO));
    // The keys do what the items do; redo comes back to where undo started.
    SimulateKey(hwnd, VK_BACK, KEY_CONTROL_DOWN);
    Pump();
    EXPECT_EQ(MoveNo, 1);
    EXPECT_TRUE(ShowsPiece("e4"));
    Command(IDM_REDO);
    Pump();
    EXPECT_EQ(MoveNo, 2);
    EXPECT_FALSE(enabled(IDM_REDO));
    EXPECT_EQ(window->CurPlayer, white);
    // "&New" greys both.
    Command(CM_NEWGAME);
    Pump();
    EXPECT_EQ(MoveNo, 0);
    EXPECT_FALSE(enabled(IDM_UNDO));
    EXPECT_FALSE(enabled(IDM_REDO));
    EXPECT_TRUE(ShowsPiece("e2"));
}

// The game's score beside the record: the user's moves and the computer's replies (with
// their values; the move it pondered on is none of them), undo, redo and a new game.
TEST_F(ShellTest, TheScoreFollowsTheGameThroughUndoRedoAndNew) {
    auto followsRecord = [&] {
        ASSERT_EQ(Score.played, size_t(MoveNo));
        for (size_t k = 1; k <= Score.played; k++)
            EXPECT_TRUE(EqMove(Score.moves[Score.played - k].move, MovTab[Depth + 1 - int(k)]))
                << "ply " << Score.played - k;
    };
    UserMove("e2", "e4");
    UserMove("d2", "d4");
    followsRecord();
    ASSERT_EQ(Score.moves.size(), 4u);
    EXPECT_EQ(Score.moves[0].kind, USERMOVE);
    EXPECT_EQ(Score.moves[1].kind, COMPUTERMOVE);
    EXPECT_EQ(Score.moves[3].kind, COMPUTERMOVE);
    EXPECT_EQ(Score.moves[3].depth, MaxDepth);
    Command(IDM_UNDO);
    Command(IDM_UNDO);
    Command(IDM_UNDO);
    Pump();
    followsRecord();
    EXPECT_EQ(Score.moves.size(), 4u) << "the taken-back moves wait for redo";
    Command(IDM_REDO);
    Pump();
    followsRecord();
    EXPECT_EQ(Score.moves.size(), 4u);
    // A new move replaces the tail; the computer answers it.
    Command(IDM_UNDO);
    Pump();
    UserMove("g8", "f6");
    followsRecord();
    ASSERT_EQ(Score.moves.size(), 3u);
    EXPECT_EQ(Score.moves[1].kind, USERMOVE);
    EXPECT_EQ(Score.moves[2].kind, COMPUTERMOVE);
    EXPECT_EQ(ScoreSan().size(), 3u);
    Command(CM_NEWGAME);
    Pump();
    EXPECT_EQ(Score.moves.size(), 0u);
    EXPECT_EQ(ScoreFen(), StartFen);
}

TEST_F(ShellBookTest, ABookMoveIsScoredAsOne) {
    UserMove("e2", "e4");
    ASSERT_EQ(Score.played, 2u);
    EXPECT_EQ(Score.moves[1].kind, BOOKMOVE);
}
