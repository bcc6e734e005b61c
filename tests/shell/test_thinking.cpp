// The window while the computer thinks: Stop in and after the first iteration, the
// user's move while the computer ponders (the predicted one, a chain of them, another, a
// press that only picks up a piece), commands and keys during both kinds of search and
// during a book move, the poll's rules one message at a time, and closing the window in
// the middle of a turn or of a hint.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/nodes.h"
#include "game/cycle.h"
#include "game/score.h"
#include "engine/random.h"
#include "platform/menu.h"
#include "shellfixture.h"

class ThinkingTest : public ShellTest {
protected:
    // The search's root values carry a little noise; the same seed makes each test's
    // searches the same on every run.
    void SetUp() override {
        ShellTest::SetUp();
        SRand15(1);
    }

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
    int depthWhenTaken = 0, deepestOwnIteration = 0;
    onPoll = [&] {
        if (polls == 1) {
            EXPECT_EQ(MaxDepth, 1);
            Command(IDM_STOP);
        }
        if (!AutoPlay && !depthWhenTaken) depthWhenTaken = MaxDepth;
        if (Analysis && MoveNo == 0)
            deepestOwnIteration = std::max<int>(deepestOwnIteration, MaxDepth);
    };
    window->ComputersTurn();
    EXPECT_EQ(AutoPlay, 0);
    // The Stop came in the first iteration, and the search still ran on to its depth.
    EXPECT_EQ(depthWhenTaken, 1);
    EXPECT_EQ(deepestOwnIteration, 3);
    // Its move was played; then the game went on as a normal one, with the computer
    // pondering on the reply it expects.
    EXPECT_EQ(MoveNo, 1);
    EXPECT_NE(LastMove().movpiece, empty);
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
// The game's score holds the four moves of the record, the user's and the computer's by
// turns: the move the computer pondered on is in it only when the user played it.
void ExpectScoredAsRecorded() {
    ASSERT_EQ(Score.played, 4u);
    ASSERT_EQ(Score.moves.size(), 4u);
    for (int k = 0; k < 4; k++) {
        EXPECT_TRUE(EqMove(Score.moves[k].move, MovTab[k - 4])) << "ply " << k;
        EXPECT_EQ(Score.moves[k].kind, k % 2 ? COMPUTERMOVE : USERMOVE) << "ply " << k;
    }
}

TEST_F(ThinkingTest, RightPredictionContinuesTheSameSearch) {
    MaxLevel = 5;
    MOVETYPE predicted = ZeroMove;
    bool clicked = false, tookOver = false, stopShown = true;
    int depthAtTakeOver = 0, lowestDepthAfter = 99;
    uint32_t nodesAtClick = 0, nodesAtTakeOver = 0, nodesAfter = 0;
    onPoll = [&] {
        if (Opan && !clicked && MaxDepth >= 3) {
            predicted = MovTab[-1];
            nodesAtClick = NodeCount(Nodes);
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
    EXPECT_GT(nodesAtClick, 0u);
    EXPECT_GE(nodesAtTakeOver, nodesAtClick);
    EXPECT_GT(nodesAfter, nodesAtTakeOver);
    EXPECT_TRUE(stopShown);
    // The user's move and the reply are in the game.
    EXPECT_EQ(MoveNo, 4);
    EXPECT_EQ(Coord(MovTab[-2]), Coord(predicted));
    EXPECT_EQ(Board[predicted.new1].color, white);
    EXPECT_EQ(Board[LastMove().new1].color, black);
    EXPECT_TRUE(ShowsPiece(Coord(predicted).substr(2, 2).c_str()));
    ExpectScoredAsRecorded();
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
    ExpectScoredAsRecorded();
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

// Alt+Backspace: while the computer ponders it stops the pondering (which, without a
// depth limit, would not end by itself) and then takes the computer's move back; while it
// searches its own move it does nothing.
TEST_F(ThinkingTest, UndoKeyDuringPonderingAndDuringTheOwnSearch) {
    struct Case {
        const char* name;
        bool whilePondering;
        int maxLevel;
        int moveNoAfter;
    };
    const Case cases[] = {{"pondering", true, 23, 1}, {"own search", false, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command(CM_NEWGAME);
        Pump();
        MaxLevel = c.maxLevel;
        bool pressed = false, stoppedOwn = false, rescued = false;
        long sincePressed = 0;
        onPoll = [&] {
            if (c.whilePondering && Analysis && MaxDepth == 3 && !stoppedOwn) {
                Command(IDM_STOP); // the computer's own move first
                stoppedOwn = true;
            }
            if (!pressed && (c.whilePondering ? Opan != 0 : Analysis != 0)) {
                SimulateKey(hwnd, VK_BACK, KEY_ALT_DOWN);
                pressed = true;
            }
            if (pressed && ++sincePressed % 200000 == 0) {
                Command(IDM_STOP);
                rescued = true;
            }
        };
        UserMove("e2", "e4");
        onPoll = nullptr;
        ASSERT_TRUE(pressed);
        EXPECT_FALSE(rescued);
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
        ASSERT_FALSE(std::filesystem::exists(SettingsFile()));
        bool asked = false, quitEarly = false;
        onPoll = [&] {
            // Refusing the close writes nothing: the settings are written once, at the end.
            if (asked && (std::filesystem::exists(SettingsFile()) || !OutputFile)) quitEarly = true;
            if (!asked && Analysis == c.analysis && MaxDepth == c.depth) {
                SimulateCloseRequest(hwnd);
                asked = true;
            }
        };
        Click(Sq("e2"));
        Click(Sq("e4"));
        Pump();
        ASSERT_TRUE(asked);
        EXPECT_FALSE(quitEarly);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(MoveNo, 2);
        EXPECT_EQ(Board[LastMove().new1].color, black);
        EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
        EXPECT_EQ(OutputFile, nullptr);
    }
}

// Without a depth limit neither the computer's search nor its pondering ends by itself:
// a close still ends the turn, although a Stop in the first iteration is dropped, and no
// pondering follows the move. (Should it not, the test's own Stop ends the turn.)
TEST_F(ThinkingTest, CloseWithoutADepthLimitStillEndsTheTurn) {
    struct Case {
        const char* name;
        int16_t analysis;
        int depth;
        bool demo;
    };
    const Case cases[] = {
        {"first iteration", 1, 1, false},
        {"later iteration", 1, 3, false},
        {"pondering", 0, 2, false},
        {"demo, first iteration", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MaxLevel = 23;
        bool asked = false, stoppedOwn = false, rescued = false;
        long sinceAsked = 0;
        onPoll = [&] {
            if (!c.analysis && Analysis && MaxDepth == 3 && !stoppedOwn) {
                Command(IDM_STOP); // the pondering case: its own move first
                stoppedOwn = true;
            }
            if (!asked && Analysis == c.analysis && MaxDepth == c.depth) {
                SimulateCloseRequest(hwnd);
                asked = true;
            }
            if (asked && ++sinceAsked % 200000 == 0) {
                Command(IDM_STOP);
                rescued = true;
            }
        };
        if (c.demo) {
            AutoPlay = 1;
            window->ComputersTurn();
        } else {
            UserMove("e2", "e4");
        }
        Pump();
        onPoll = nullptr;
        ASSERT_TRUE(asked);
        EXPECT_FALSE(rescued);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(MoveNo, c.demo ? 1 : 2);
        EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
        EXPECT_EQ(CloseAfterTurn, 0);
    }
}

// A hint's search runs outside the computer's turn: a close during it is done right after
// it, not at the end of some later turn.
TEST_F(ThinkingTest, CloseDuringAHintsSearchClosesAfterIt) {
    bool asked = false;
    onPoll = [&] {
        if (!asked && Analysis && !WhoseTurn) {
            SimulateCloseRequest(hwnd);
            asked = true;
        }
    };
    Command(IDM_HINT);
    Pump();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(MoveNo, 0);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
    EXPECT_EQ(CloseAfterTurn, 0);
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

// The presses wait in Qt's own queue, as a real mouse's do: only the search's poll, by
// letting Qt run, brings them to the board while the computer ponders.
TEST_F(ThinkingTest, RealMousePressesReachTheBoardWhilePondering) {
    MaxLevel = 5;
    MOVETYPE predicted = ZeroMove;
    bool pressed = false, waitedInQt = false, tookOver = false;
    onPoll = [&] {
        if (Opan && !pressed && MaxDepth == 2) {
            predicted = MovTab[-1];
            PostClick(predicted.old);
            PostClick(predicted.new1);
            pressed = true;
            MSG msg;
            waitedInQt = !PeekMessage(&msg, hwnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE);
        } else if (pressed && Analysis && MoveNo == 3) {
            tookOver = true;
        }
    };
    UserMove("e2", "e4");
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(waitedInQt);
    EXPECT_TRUE(tookOver);
    EXPECT_EQ(MoveNo, 4);
    EXPECT_EQ(Coord(MovTab[-2]), Coord(predicted));
    EXPECT_TRUE(ShowsPiece(Coord(predicted).substr(2, 2).c_str()));
}

// The shallowest poll of the computer's own search, by the move number it searches at.
static std::map<int, uintptr_t> shallowestOwnPoll;

__attribute__((noinline)) static void NoteOwnSearchStack() {
    uintptr_t frame = uintptr_t(__builtin_frame_address(0));
    uintptr_t& seen = shallowestOwnPoll[MoveNo];
    seen = std::max(seen, frame);
}

// Right predictions one after another all run inside the click that started the turn;
// each round's search sits as deep in the stack as the one before.
TEST_F(ThinkingTest, ChainOfRightPredictionsKeepsTheStackBounded) {
    MaxLevel = 3;
    SoundOn = 0;
    shallowestOwnPoll.clear();
    constexpr int ROUNDS = 6;
    int takeOvers = 0, lastClickAt = -1;
    bool handedBack = false;
    onPoll = [&] {
        if (!WhoseTurn) handedBack = true;
        if (Analysis) NoteOwnSearchStack();
        if (Opan && lastClickAt != MoveNo && takeOvers < ROUNDS) {
            lastClickAt = MoveNo;
            takeOvers++;
            Click(MovTab[-1].old);
            Click(MovTab[-1].new1);
        }
    };
    UserMove("e2", "e4");
    ASSERT_EQ(takeOvers, ROUNDS);
    EXPECT_FALSE(handedBack);
    EXPECT_EQ(MoveNo, 2 + 2 * ROUNDS);
    // The first search starts from the click; the later ones go on from pondering.
    ASSERT_TRUE(shallowestOwnPoll.count(3));
    ASSERT_TRUE(shallowestOwnPoll.count(1 + 2 * ROUNDS));
    EXPECT_EQ(shallowestOwnPoll[1 + 2 * ROUNDS], shallowestOwnPoll[3]);
}

// A press that only picks up a piece while the computer ponders is handled against the
// game position and then leaves the search exactly as it was: the same line and node
// count as the same pondering untouched. The move is completed once the turn is over.
TEST_F(ThinkingTest, PickingUpAPieceWhilePonderingLeavesTheSearchAsItWas) {
    struct Outcome {
        std::string line;
        uint32_t nodes;
    };
    auto ponder = [&](bool pickUp) {
        TearDown();
        SetUp();
        MaxLevel = 4;
        bool picked = false;
        onPoll = [&] {
            if (pickUp && Opan && !picked && MaxDepth == 3) {
                Click(Sq("b1"));
                picked = true;
            }
        };
        UserMove("e2", "e4");
        onPoll = nullptr;
        EXPECT_EQ(picked, pickUp);
        EXPECT_EQ(MoveNo, 2);
        std::string line;
        for (int i = 0; i < 4 && MainLine[i].movpiece != empty; i++)
            line += Coord(MainLine[i]) + " ";
        return Outcome{line, NodeCount(Nodes)};
    };
    const Outcome untouched = ponder(false);
    const Outcome touched = ponder(true);
    EXPECT_EQ(touched.line, untouched.line);
    EXPECT_EQ(touched.nodes, untouched.nodes);
    EXPECT_EQ(window->Input.GotStartSquare, 1);
    EXPECT_EQ(window->Input.MoveStartSquare, Sq("b1"));
    Click(Sq("c3"));
    Pump();
    EXPECT_EQ(Board[Sq("c3")].piece, knight);
    EXPECT_EQ(Coord(MovTab[-2]), "b1c3");
}

// The poll itself, one message at a time, by thinking mode.
TEST_F(ThinkingTest, MessageScanTakesOneMessageAndTreatsItByTheMode) {
    struct Case {
        const char* name;
        int16_t analysis;
        unsigned command; // posted, 0 for the undo key instead
        int16_t skipAfter, autoPlayAfter;
        unsigned waitingAfter; // the command left in the queue, 0 for none
    };
    const Case cases[] = {
        {"Stop, own move", 1, IDM_STOP, 1, 0, 0},
        {"other command, own move", 1, CM_NEWGAME, 0, 1, 0},
        {"Stop, pondering", 0, IDM_STOP, 1, 1, IDM_STOP},
        {"other command, pondering", 0, CM_NEWGAME, 1, 1, CM_NEWGAME},
        {"undo key, own move", 1, 0, 0, 1, IDM_UNDO},
        {"undo key, pondering", 0, 0, 0, 1, IDM_UNDO},
    };
    auto drain = [&] {
        MSG msg;
        while (PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE)) {
        }
    };
    // A grey item's key does nothing; here there is a move to take back.
    EnableMenuItem(window->hMenu, IDM_UNDO, MF_BYCOMMAND | MF_ENABLED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drain();
        Analysis = c.analysis;
        Opan = int16_t(!c.analysis);
        ComputerThinking = 1;
        AutoPlay = 1;
        SkipSearch = c.command ? 0 : 1;
        if (c.command) {
            Command(c.command);
            Command(IDM_HINT); // a second message, which this look leaves alone
        } else {
            SimulateKey(hwnd, VK_BACK, KEY_ALT_DOWN);
        }
        // After the first iteration the queue is looked at on one call in so many; this
        // many calls look once.
        MaxDepth = 2;
        for (unsigned i = 0; i < SCANINTERVAL; i++) MessageScan();
        EXPECT_EQ(SkipSearch, c.skipAfter);
        EXPECT_EQ(AutoPlay, c.autoPlayAfter);
        EXPECT_EQ(MessageToPost, 0);
        std::vector<unsigned> commands;
        MSG msg;
        while (PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE))
            if (msg.message == WM_COMMAND) commands.push_back(unsigned(LOWORD(msg.wParam)));
        std::vector<unsigned> expected;
        if (c.command) expected.push_back(IDM_HINT);
        if (c.waitingAfter) expected.push_back(c.waitingAfter);
        EXPECT_EQ(commands, expected);
    }
    Analysis = Opan = ComputerThinking = AutoPlay = SkipSearch = MaxDepth = 0;
    EXPECT_EQ(MoveNo, 0);
}

// The one look at the queue while the computer plays a book move follows the rules of
// its own search: Stop cancels the move, other commands and the undo key are lost, and a
// close waits until the move stands.
class BookTurnTest : public ShellBookTest {};

TEST_F(BookTurnTest, TheBookMovesLookAtTheQueueActsAsDuringTheOwnSearch) {
    struct Case {
        const char* name;
        std::function<void()> send;
        int moveNoAfter;
        bool closes;
    };
    const Case cases[] = {
        {"Stop", [this] { Command(IDM_STOP); }, 1, false},
        {"a menu command", [this] { Command(CM_NEWGAME); }, 2, false},
        {"the undo command", [this] { Command(IDM_UNDO); }, 2, false},
        {"the undo key", [this] { SimulateKey(hwnd, VK_BACK, KEY_ALT_DOWN); }, 2, false},
        {"a close", [this] { SimulateCloseRequest(hwnd); }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The user's move; the message waits right behind its second press, so that the
        // book move's look finds it.
        Click(Sq("e2"));
        POINT e4 = SquareCentre(Sq("e4"));
        SimulateMouse(hwnd, WM_LBUTTONDOWN, e4.x, e4.y, MK_LBUTTON);
        c.send();
        Pump();
        EXPECT_EQ(MoveNo, c.moveNoAfter);
        EXPECT_EQ(Board[Sq("e4")].piece, pawn);
        EXPECT_EQ(MessageToPost, 0);
        EXPECT_EQ(IsWindow(hwnd), !c.closes);
        if (c.closes) {
            EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
            continue;
        }
        EXPECT_EQ(WhoseTurn, 0);
        if (c.moveNoAfter == 1) {
            // Nothing was played: the record ends with the user's move, Black to move.
            EXPECT_EQ(Coord(LastMove()), "e2e4");
            EXPECT_EQ(Player, black);
        } else {
            EXPECT_EQ(InLibrary, 1);
            EXPECT_EQ(Coord(MovTab[-2]), "e2e4");
            EXPECT_EQ(Board[LastMove().new1].color, black);
            EXPECT_TRUE(ShowsPiece(Coord(LastMove()).substr(2, 2).c_str()));
        }
    }
}
