// The window while the computer thinks: Stop in and after the first iteration, the
// user's move while the computer ponders (the predicted one and another), commands and
// keys during both kinds of search, and closing the window in the middle of a turn.
#include <algorithm>

#include "engine/nodes.h"
#include "shellfixture.h"

class ThinkingTest : public ShellTest {
protected:
    // A move that Player can make in the opening and that is not `other`.
    static std::pair<const char*, const char*> AnotherMove(const MOVETYPE& other) {
        if (Coord(other) != "d2d4") return {"d2", "d4"};
        return {"g1", "f3"};
    }
};

TEST_F(ThinkingTest, StopInTheFirstIterationOnlyEndsDemoPlay) {
    Level = plysearch;
    MaxLevel = 3;
    AutoPlay = 1;
    onPoll = [&] {
        if (polls == 1) {
            EXPECT_EQ(MaxDepth, 1);
            Command(IDM_STOP);
        }
    };
    window->ComputersTurn();
    EXPECT_EQ(AutoPlay, 0);
    // The search ran on to its depth and its move was played; then the game went on as
    // a normal one, with the computer pondering on the reply it expects.
    EXPECT_EQ(MoveNo, 1);
    EXPECT_EQ(LastMove().movpiece != empty, true);
    EXPECT_EQ(WhoseTurn, 0);
    EXPECT_TRUE(MenuShows(CM_NEWGAME));
}

TEST_F(ThinkingTest, StopLaterPlaysTheBestMoveSoFar) {
    MaxLevel = 23;
    MOVETYPE best = ZeroMove;
    int depthAtStop = 0;
    onPoll = [&] {
        if (Analysis && MaxDepth == 3 && !depthAtStop) {
            depthAtStop = MaxDepth;
            Command(IDM_STOP);
        }
        if (Analysis && depthAtStop) best = MainLine[0];
        // Pondering without a depth limit: a command ends it.
        if (Opan && polls % 1000 == 0) Command(IDM_STOP);
    };
    UserMove("e2", "e4");
    ASSERT_EQ(depthAtStop, 3);
    EXPECT_EQ(MoveNo, 2);
    EXPECT_EQ(Coord(LastMove()), Coord(best));
    EXPECT_EQ(Board[LastMove().new1].color, black);
    EXPECT_TRUE(MenuShows(CM_NEWGAME));
}

// The user plays the predicted move while the computer ponders: the ponder search goes
// on as the computer's own, with its depth and node count, under the thinking menu.
TEST_F(ThinkingTest, RightPredictionContinuesTheSameSearch) {
    MaxLevel = 5;
    MOVETYPE predicted = ZeroMove;
    bool clicked = false, tookOver = false, stopShown = true;
    int depthAtTakeOver = 0, lowestDepthAfter = 99;
    uint32_t nodesAtTakeOver = 0, nodesAfter = 0;
    onPoll = [&] {
        if (Opan && !clicked && MaxDepth >= 3) {
            predicted = MovTab[-1];
            Click(predicted.old);
            Click(predicted.new1);
            clicked = true;
        } else if (clicked && Analysis && !Opan && MoveNo == 3) {
            if (!tookOver) {
                tookOver = true;
                depthAtTakeOver = MaxDepth;
                nodesAtTakeOver = NodeCount(Nodes);
            }
            lowestDepthAfter = std::min<int>(lowestDepthAfter, MaxDepth);
            nodesAfter = NodeCount(Nodes);
            stopShown = stopShown && MenuShows(IDM_STOP) && !MenuShows(CM_NEWGAME);
        }
    };
    UserMove("e2", "e4");
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(tookOver);
    EXPECT_GE(depthAtTakeOver, 3);
    EXPECT_EQ(lowestDepthAfter, depthAtTakeOver);
    EXPECT_GT(nodesAtTakeOver, 0u);
    EXPECT_GT(nodesAfter, nodesAtTakeOver);
    EXPECT_TRUE(stopShown);
    // The user's move and the reply are in the game.
    EXPECT_EQ(MoveNo, 4);
    EXPECT_EQ(Coord(MovTab[-2]), Coord(predicted));
    EXPECT_EQ(Board[predicted.new1].color, white);
    EXPECT_EQ(Board[LastMove().new1].color, black);
    EXPECT_TRUE(ShowsPiece(Coord(predicted).substr(2, 2).c_str()));
}

TEST_F(ThinkingTest, WrongPredictionIsTakenBackAndTheUsersMoveAnswered) {
    MaxLevel = 5;
    MOVETYPE predicted = ZeroMove;
    std::pair<const char*, const char*> played;
    bool clicked = false;
    onPoll = [&] {
        if (Opan && !clicked && MaxDepth >= 2) {
            predicted = MovTab[-1];
            played = AnotherMove(predicted);
            Click(Sq(played.first));
            Click(Sq(played.second));
            clicked = true;
        }
    };
    UserMove("e2", "e4");
    ASSERT_TRUE(clicked);
    EXPECT_EQ(MoveNo, 4);
    EXPECT_EQ(Coord(MovTab[-2]), std::string(played.first) + played.second);
    EXPECT_EQ(Board[Sq(played.second)].color, white);
    EXPECT_TRUE(ShowsPiece(played.second));
    EXPECT_FALSE(ShowsPiece(played.first));
    EXPECT_EQ(Board[LastMove().new1].color, black);
    if (Board[predicted.old].piece != empty) {
        EXPECT_TRUE(ShowsPiece(Coord(predicted).substr(0, 2).c_str()));
    }
}

TEST_F(ThinkingTest, CommandWhilePonderingEndsItAndRunsAfterwards) {
    MaxLevel = 6;
    bool posted = false, ranDuringSearch = false;
    onPoll = [&] {
        if (posted && MoveNo == 0) ranDuringSearch = true;
        if (Opan && !posted) {
            Command(CM_NEWGAME);
            posted = true;
        }
    };
    UserMove("e2", "e4");
    ASSERT_TRUE(posted);
    EXPECT_FALSE(ranDuringSearch);
    EXPECT_LT(MaxDepth, 6);
    EXPECT_EQ(MoveNo, 0);
    EXPECT_TRUE(ShowsPiece("e2"));
    EXPECT_FALSE(ShowsPiece("e4"));
}

TEST_F(ThinkingTest, CommandDuringTheComputersOwnSearchIsLost) {
    bool posted = false;
    onPoll = [&] {
        if (Analysis && !posted) {
            Command(CM_NEWGAME);
            posted = true;
        }
    };
    UserMove("e2", "e4");
    ASSERT_TRUE(posted);
    EXPECT_EQ(MoveNo, 2);
}

// Alt+Backspace: while the computer ponders it stops the pondering and then takes the
// computer's move back; while it searches its own move it does nothing.
TEST_F(ThinkingTest, UndoKeyDuringPonderingAndDuringTheOwnSearch) {
    struct Case {
        const char* name;
        bool whilePondering;
        int moveNoAfter;
    };
    const Case cases[] = {{"pondering", true, 1}, {"own search", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command(CM_NEWGAME);
        Pump();
        MaxLevel = 5;
        bool pressed = false;
        onPoll = [&] {
            if (!pressed && (c.whilePondering ? Opan != 0 : Analysis != 0)) {
                SimulateKey(hwnd, VK_BACK, KEY_ALT_DOWN);
                pressed = true;
            }
        };
        UserMove("e2", "e4");
        onPoll = nullptr;
        ASSERT_TRUE(pressed);
        EXPECT_EQ(MoveNo, c.moveNoAfter);
        EXPECT_EQ(MessageToPost, 0);
        EXPECT_EQ(WhoseTurn, 0);
        EXPECT_EQ(Board[Sq("e4")].piece, pawn);
    }
}

// A close asked for at any point of the computer's turn waits until the move stands;
// then the window closes and the settings are written.
TEST_F(ThinkingTest, CloseDuringTheTurnClosesAfterTheMove) {
    struct Case {
        const char* name;
        int16_t analysis; // 1 the computer's own search, 0 pondering
        int depth;        // at the first poll of this iteration
    };
    const Case cases[] = {
        {"first iteration", 1, 1},
        {"later iteration", 1, 3},
        {"pondering", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MaxLevel = 4;
        bool asked = false;
        onPoll = [&] {
            if (!asked && Analysis == c.analysis && MaxDepth == c.depth) {
                SimulateCloseRequest(hwnd);
                asked = true;
            }
        };
        Click(Sq("e2"));
        Click(Sq("e4"));
        Pump();
        ASSERT_TRUE(asked);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(MoveNo, 2);
        EXPECT_EQ(Board[LastMove().new1].color, black);
        EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
        EXPECT_EQ(OutputFile, nullptr);
    }
}

TEST_F(ThinkingTest, CloseWhileTheUserMovesClosesAtOnce) {
    SimulateCloseRequest(hwnd);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// A mate by the user's move ends the game without a reply; the end dialog's Yes starts a
// new game, No closes the program and writes the settings.
TEST_F(ThinkingTest, EndDialogYesAndNo) {
    struct Case {
        int answer;
        bool closes;
    };
    for (const Case& c : {Case{IDYES, false}, Case{IDNO, true}}) {
        SCOPED_TRACE(c.answer);
        TearDown();
        SetUp();
        std::string reason;
        dialogAnswer = [&](const std::string& name) {
            if (name == "24349") {
                char text[80];
                GetDlgItemText(GetActiveWindow(), 4090, text, sizeof text);
                reason = text;
            }
            return name == "24349" ? c.answer : IDOK;
        };
        Position("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
        UserMove("a1", "a8");
        EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "24349"), 1);
        EXPECT_EQ(reason, "CHECK MATE");
        if (c.closes) {
            EXPECT_FALSE(IsWindow(hwnd));
            EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
        } else {
            EXPECT_TRUE(IsWindow(hwnd));
            EXPECT_EQ(GameOver, 0);
            EXPECT_EQ(MoveNo, 0);
            EXPECT_EQ(Board[Sq("e1")].piece, king);
            EXPECT_TRUE(ShowsPiece("e2"));
        }
    }
}
