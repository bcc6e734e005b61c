// The user's move by mouse: a press on a piece, moves, and the release on another square
// make the move there as a second press would; a release on the start square keeps the
// two-press flow; the switch and select mode leave the second press as the only way.
#include "display/drag.h"
#include "shellfixture.h"

namespace {

class DragReleaseTest : public ShellTest {
protected:
    void TearDown() override {
        DragAndRelease = 1;
        ShellTest::TearDown();
    }
    // A press on `from`, the pointer carried in steps to `to`, the button let go there;
    // then the program runs until it waits for the user. Off the board when `to` is null.
    void DragTo(const char* from, const char* to) {
        const POINT a = SquareCentre(Sq(from));
        const POINT b = to ? SquareCentre(Sq(to)) : POINT{2, 2};
        SimulateMouse(hwnd, WM_LBUTTONDOWN, a.x, a.y, MK_LBUTTON);
        for (int i = 1; i <= 4; i++)
            SimulateMouse(hwnd, WM_MOUSEMOVE, a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4,
                          MK_LBUTTON);
        SimulateMouse(hwnd, WM_LBUTTONUP, b.x, b.y);
        Pump();
    }
};

TEST_F(DragReleaseTest, ReleaseOnAnotherSquareActsAsTheSecondPress) {
    struct Case {
        const char* to;    // where the button is let go (null: off the board)
        int moves;         // plies played afterwards (the computer answers a move)
        const char* shown; // the message row
    };
    const Case cases[] = {
        {"e4", 2, ""},
        {"e5", 0, "IMPOSSIBLE MOVE "},
        {nullptr, 0, "Invalid Move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to ? c.to : "off the board");
        Command(CM_NEWGAME);
        Pump();
        DragTo("e2", c.to);
        EXPECT_EQ(MoveNo, c.moves);
        EXPECT_EQ(Field(TInfo->Message).substr(0, std::strlen(c.shown)), c.shown);
        // Nothing stays picked up, and a refused piece is back on its square.
        EXPECT_FALSE(window->Input.GotStartSquare);
        EXPECT_FALSE(DragActive());
        if (c.moves == 0) EXPECT_TRUE(ShowsPiece("e2"));
    }
    EXPECT_EQ(Coord(MovTab[-2]), "e2e4");
}

TEST_F(DragReleaseTest, ReleaseOnTheStartSquareKeepsThePieceForASecondPress) {
    const POINT e2 = SquareCentre(Sq("e2"));
    SimulateMouse(hwnd, WM_LBUTTONDOWN, e2.x, e2.y, MK_LBUTTON);
    SimulateMouse(hwnd, WM_MOUSEMOVE, e2.x + 10, e2.y - 12, MK_LBUTTON);
    SimulateMouse(hwnd, WM_LBUTTONUP, e2.x + 10, e2.y - 12);
    Pump();
    EXPECT_TRUE(window->Input.GotStartSquare);
    EXPECT_TRUE(DragActive());
    EXPECT_EQ(MoveNo, 0);
    UserMove("e2", "e4"); // the first of its two presses falls on e2: a refused target
    EXPECT_EQ(MoveNo, 0);
    Click(Sq("e2"));
    Click(Sq("e4"));
    Pump();
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Coord(MovTab[-2]), "e2e4");
}

TEST_F(DragReleaseTest, WithoutTheSwitchOrInSelectModeOnlyTheSecondPressMoves) {
    const std::function<void()> modes[] = {
        [] { DragAndRelease = 0; },
        [this] {
            Command(IDM_MOUSESELECT);
            Pump();
        },
    };
    for (const auto& mode : modes) {
        Command(CM_NEWGAME);
        Pump();
        mode();
        DragTo("g1", "f3");
        EXPECT_EQ(MoveNo, 0);
        EXPECT_TRUE(window->Input.GotStartSquare);
        Click(Sq("f3"));
        Pump();
        EXPECT_EQ(MoveNo, 2);
        EXPECT_EQ(Coord(MovTab[-2]), "g1f3");
    }
}

TEST_F(DragReleaseTest, ADragAndReleaseWhileTheComputerPondersIsTheUsersMove) {
    // The computer's own searches go 3 plies deep (the fixture's depth) and then 2; the
    // ponder search between them has no limit and runs until the user moves.
    bool pressed = false, released = false;
    const POINT g1 = SquareCentre(Sq("g1")), f3 = SquareCentre(Sq("f3"));
    onPoll = [&] {
        // Once the move is in, Stop ends what runs without a limit: the ponder search
        // taken over when the computer had predicted the move, or the pondering on its
        // answer.
        if (released && polls % 1000 == 0) Command(IDM_STOP);
        if (!Opan) {
            if (!pressed) MaxLevel = 23; // for the ponder search that follows
            return;
        }
        if (!pressed && MaxDepth >= 2) {
            // As a real mouse's, the press waits in Qt's queue until the poll lets Qt run;
            // the release follows once the press has picked the knight up.
            pressed = true;
            PostSimulatedMouse(hwnd, WM_LBUTTONDOWN, g1.x, g1.y, MK_LBUTTON);
        } else if (pressed && !released && window->Input.GotStartSquare) {
            released = true;
            PostSimulatedMouse(hwnd, WM_LBUTTONUP, f3.x, f3.y);
            MaxLevel = 2; // the answer
        }
    };
    UserMove("e2", "e4");
    // The computer answered e2-e4 and pondered; the release entered Ng1-f3 there, which
    // it answered in turn (at once, or by the ponder search when it had predicted it).
    EXPECT_TRUE(released);
    ASSERT_EQ(MoveNo, 4);
    EXPECT_EQ(Coord(MovTab[-2]), "g1f3");
}

} // namespace
