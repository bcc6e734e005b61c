// The user's move by mouse: a press on a piece, moves, and the release on another square
// make the move there as a second press would; a release on the start square keeps the
// two-press flow; the switch and select mode leave the second press as the only way.
#include "display/drag.h"
#include "display/info.h"
#include "display/layout.h"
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
        if (c.moves == 0) {
            EXPECT_TRUE(ShowsPiece("e2"));
        }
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

// The panel as the screen shows it, every fourth pixel.
static std::vector<COLORREF> PanelPixels(HWND hwnd) {
    const POINT origin = InfoPanelOrigin();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < INFOYSIZE; y += 4)
        for (int x = 0; x < INFOXSIZE; x += 4)
            pixels.push_back(GetScreenPixel(hwnd, origin.x + x, origin.y + y));
    return pixels;
}

TEST_F(DragReleaseTest, APieceCarriedOverThePanelShowsThereAndLeavesItAsItWas) {
    const std::vector<COLORREF> before = PanelPixels(hwnd);
    const POINT h2 = SquareCentre(Sq("h2")), h4 = SquareCentre(Sq("h4"));
    const POINT over{InfoPanelOrigin().x + INFOXSIZE / 2, InfoPanelOrigin().y + INFOYSIZE / 2};
    SimulateMouse(hwnd, WM_LBUTTONDOWN, h2.x, h2.y, MK_LBUTTON);
    SimulateMouse(hwnd, WM_MOUSEMOVE, (h2.x + over.x) / 2, (h2.y + over.y) / 2, MK_LBUTTON);
    SimulateMouse(hwnd, WM_MOUSEMOVE, over.x, over.y, MK_LBUTTON);
    Pump();
    // The pawn's middle column, drawn over the panel.
    int changed = 0;
    for (int dy = -10; dy <= 10; dy++) {
        const COLORREF was =
            before[((over.y - InfoPanelOrigin().y + dy) / 4 * ((INFOXSIZE + 3) / 4)) +
                   (over.x - InfoPanelOrigin().x) / 4];
        changed += GetScreenPixel(hwnd, over.x / 4 * 4, over.y + dy) != was;
    }
    EXPECT_GT(changed, 5) << "the pawn shows over the panel";
    SimulateMouse(hwnd, WM_MOUSEMOVE, h4.x, h4.y - 20, MK_LBUTTON);
    SimulateMouse(hwnd, WM_MOUSEMOVE, h4.x, h4.y, MK_LBUTTON);
    Pump();
    EXPECT_EQ(PanelPixels(hwnd), before);
    SimulateMouse(hwnd, WM_LBUTTONUP, h4.x, h4.y);
    Pump();
    EXPECT_EQ(Coord(MovTab[-2]), "h2h4");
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

namespace {

class TypedMoveTest : public ShellTest {
protected:
    // Types the text, then Enter; the program runs until it waits for the user.
    void TypeMove(const char* text) {
        SimulateText(hwnd, text);
        SimulateKey(hwnd, VK_RETURN);
        Pump();
    }
    std::string Shown() { return Field(TInfo->Message); }
};

TEST_F(TypedMoveTest, TheTextGrowsInTheMessageRowAndEnterPlaysIt) {
    SimulateText(hwnd, "Ng1-");
    Pump();
    EXPECT_EQ(Shown(), "Ng1-");
    SimulateText(hwnd, "f3");
    SimulateKey(hwnd, VK_RETURN);
    Pump();
    ASSERT_EQ(MoveNo, 2);
    EXPECT_EQ(Coord(MovTab[-2]), "g1f3");
    EXPECT_NE(Shown(), "Ng1-f3");
}

TEST_F(TypedMoveTest, EveryNotationGoesThroughTheMoveCheck) {
    struct Case {
        const char* fen; // null: the starting position
        const char* text;
        const char* played; // null: refused
        const char* shown;  // the message row after a refusal
    };
    const Case cases[] = {
        {nullptr, "e2e4", "e2e4", ""},
        {nullptr, "e4", "e2e4", ""},
        {nullptr, "Nc3", "b1c3", ""},
        {nullptr, "Nb1-c3", "b1c3", ""},
        {nullptr, "Pe2-e4", "e2e4", ""},
        {nullptr, "Bb1-c3", nullptr, "IMPOSSIBLE MOVE "},
        {nullptr, "e2e5", nullptr, "IMPOSSIBLE MOVE "},
        {nullptr, "Nf5", nullptr, "IMPOSSIBLE MOVE "},
        {nullptr, "castle", nullptr, "IMPOSSIBLE MOVE "},
        {"4k3/8/8/8/1b6/2N5/8/4K3 w - - 0 1", "Ne4", nullptr, "ILLEGAL MOVE "},
        {"4k3/8/8/8/1b6/5N2/8/1N2K3 w - - 0 1", "Nd2", nullptr, "AMBIGUOUS MOVE "},
        {"4k3/8/8/8/1b6/5N2/8/1N2K3 w - - 0 1", "Nfd2", "f3d2", ""},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0", "e1g1", ""},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O", "e1c1", ""},
        {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", "e7e8", ""},
        {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e8=Q", "e7e8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Command(CM_NEWGAME);
        Pump();
        if (c.fen) Position(c.fen);
        const int before = MoveNo;
        MOVETYPE played = ZeroMove;
        onPoll = [&] {
            if (played.movpiece == empty && MoveNo > before) played = MovTab[-1];
        };
        TypeMove(c.text);
        onPoll = nullptr;
        if (!c.played) {
            EXPECT_EQ(MoveNo, before);
            EXPECT_EQ(Shown(), c.shown);
            continue;
        }
        // (The computer may resign after its answer, which starts a new game.)
        EXPECT_EQ(Coord(played).substr(0, 4), c.played) << Shown();
    }
}

TEST_F(TypedMoveTest, UnderpromotionAndQueenAreTheNamedPieces) {
    const char* fen = "8/4P1k1/8/8/8/8/8/4K3 w - - 0 1";
    const std::pair<const char*, PIECETYPE> cases[] = {
        {"e7e8n", knight}, {"e8=R", rook}, {"e8", queen}};
    for (const auto& [text, piece] : cases) {
        SCOPED_TRACE(text);
        Position(fen);
        MaxLevel = 1;
        PIECETYPE promoted = empty;
        onPoll = [&] {
            if (promoted == empty) promoted = Board[Sq("e8")].piece;
        };
        TypeMove(text);
        onPoll = nullptr;
        EXPECT_EQ(promoted, piece);
    }
}

TEST_F(TypedMoveTest, BackspaceEditsEscapeAndAPressStartAgain) {
    SimulateText(hwnd, "e2e5");
    SimulateKey(hwnd, VK_BACK);
    Pump();
    EXPECT_EQ(Shown(), "e2e");
    SimulateText(hwnd, "4");
    SimulateKey(hwnd, VK_ESCAPE);
    Pump();
    EXPECT_EQ(Shown(), "");
    SimulateKey(hwnd, VK_RETURN);
    Pump();
    EXPECT_EQ(MoveNo, 0);

    SimulateText(hwnd, "d2d4");
    Click(Sq("h5")); // an empty square: nothing picked up, the text gone
    Pump();
    EXPECT_EQ(Shown(), "");
    SimulateKey(hwnd, VK_RETURN);
    Pump();
    EXPECT_EQ(MoveNo, 0);
    TypeMove("d2d4");
    EXPECT_EQ(MoveNo, 2);
}

TEST_F(TypedMoveTest, TheAcceleratorsStillWork) {
    TypeMove("e4");
    ASSERT_EQ(MoveNo, 2);
    SimulateKey(hwnd, VK_BACK, KEY_ALT_DOWN); // "&Undo"
    Pump();
    EXPECT_EQ(MoveNo, 1);
    SimulateKey(hwnd, VK_BACK, KEY_CONTROL_DOWN); // "&Redo"
    Pump();
    EXPECT_EQ(MoveNo, 2);
}

} // namespace
