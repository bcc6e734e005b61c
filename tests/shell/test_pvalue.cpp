// The piece value dialog driven as a user drives it: the values shown, the scroll bars,
// "&Default", typed values checked when the field is left, OK and Cancel.
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/movestr.h"
#include "engine/search.h"
#include "engine/qdldefs.h"
#include "shell/pvalue.h"
#include "tests/engine/helpers.h"
#include "tests/shell/dialogtest.h"
#include "tests/shell/shellfixture.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using Values = std::array<int16_t, 7>;

// Runs the piece value dialog against the engine's global PieceValue table and checks both what
// the controls show and what the table holds afterwards. A test hands Run a callback that receives
// the dialog's window and types, presses or scrolls in it; once Run returns, the test compares the
// result code, the collected errors and the table. Because the table is shared by the whole
// process, the fixtures put InitialPieceValue back after each test. The second fixture reaches the
// same dialog through the menu command of the main window.
class PieceValueTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
        dialog = std::make_unique<TPieceValueDialog>(owner, "PIECEVALUEDLG");
    }
    void TearDown() override {
        // The dialog goes first, before the base class takes down what it set up for it.
        dialog.reset();
        std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
        DialogTest::TearDown();
    }
    // A copy in an array lets one EXPECT_EQ compare all seven entries. Entries 0 and 1 (0 and the
    // king's 4096) have no field in the dialog, so they must come through every test unchanged.
    static Values Stored() {
        Values v;
        std::copy(PieceValue, PieceValue + 7, v.begin());
        return v;
    }
    static Values Initial() {
        Values v;
        std::copy(InitialPieceValue, InitialPieceValue + 7, v.begin());
        return v;
    }

    std::unique_ptr<TPieceValueDialog> dialog;
};

TEST_F(PieceValueTest, OpensWithTheEngineValuesInSixteenths) {
    std::vector<std::string> shown;
    std::vector<int> positions;
    Run(*dialog, [&](HWND d) {
        for (int i = 0; i < 5; i++) {
            // The edit ids are consecutive, as are the bar ids, so i = 0 is the queen and i = 4
            // the pawn.
            shown.push_back(Text(d, ID_QUEENEDIT + i));
            positions.push_back(GetDlgItemScrollPos(d, ID_QUEENBAR + i));
        }
    });
    // The engine values divided by 16: 2304 is 144, 1216 is 76, 768 is 48 and 256 is 16.
    EXPECT_EQ(shown, (std::vector<std::string>{"144", "76", "48", "48", "16"}));
    EXPECT_EQ(positions, (std::vector<int>{144, 76, 48, 48, 16}));
}

TEST_F(PieceValueTest, DefaultThenOkStoresTheDefaultsAndLeavesTheKing) {
    std::vector<std::string> shown;
    int result = Run(*dialog, [&](HWND d) {
        Press(d, ID_DEFAULT);
        for (int i = 0; i < 5; i++) shown.push_back(Text(d, ID_QUEENEDIT + i));
        ClickDlgItem(d, IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"150", "75", "50", "50", "25"}));
    EXPECT_EQ(result, IDOK);
    // OK multiplies by 16 again: 150 becomes 2400, 75 becomes 1200, 50 becomes 800 and 25 becomes
    // 400.
    EXPECT_EQ(Stored(), (Values{0, 4096, 2400, 1200, 800, 800, 400}));
}

TEST_F(PieceValueTest, TheNextSearchCountsMaterialWithTheNewValues) {
    // White is a knight up; its value decides the balance the search starts from.
    LoadFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1");
    Run(*dialog, [&](HWND d) {
        TypeDlgItemText(d, ID_KNIGHTEDIT, "100");
        ClickDlgItem(d, IDOK);
    });
    CalcPVTable(); // what every search does first
    // 100 * 16 for the extra knight. The kings' 4096 is in neither sum, so the total equals the
    // balance.
    EXPECT_EQ(material, 1600);
    EXPECT_EQ(totalmaterial, 1600);
}

TEST_F(PieceValueTest, TheNextSearchChoosesItsMoveByTheNewValues) {
    // The queen can take a knight that a pawn defends: a bad trade at the first values,
    // a good one once the knight is worth more than the queen.
    struct Case {
        const char* knight; // typed into the dialog; null: the dialog is not used
        // Whether Qxd5, answered by c6xd5, gains material: 768 - 2304 loses 1536 at the first
        // values, 200 * 16 - 2304 wins 896, and 10 * 16 - 2304 loses 2144.
        bool takes;
    } cases[] = {{nullptr, false}, {"200", true}, {"10", false}};
    // The search settings are globals too, so they are saved here and put back after the loop for
    // the tests that follow.
    const SEARCHHOOKS hooks = SearchHooks;
    const LEVELTYPE level = Level;
    const int16_t analysis = Analysis, opan = Opan, singleStep = SingleStep;
    ResetSearchHooks();
    for (const Case& c : cases) {
        // Each case starts from the first values, not from what the previous case's OK stored.
        std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
        if (c.knight) {
            TPieceValueDialog values(owner, "PIECEVALUEDLG");
            ASSERT_EQ(Run(values,
                          [&](HWND d) {
                              TypeDlgItemText(d, ID_KNIGHTEDIT, c.knight);
                              ClickDlgItem(d, IDOK);
                          }),
                      IDOK);
        }
        LoadFen("4k3/8/2p5/3n4/8/8/8/3QK3 w - - 0 1");
        Level = plysearch;
        // Analysis set and Opan clear make this the computer's own search, not pondering.
        Analysis = 1;
        Opan = 0;
        SingleStep = 1;
        Depth = 0;
        FindMove(3);
        Depth = -1;
        // The comparison itself is compared with takes, so where the capture is bad any other move
        // passes.
        EXPECT_EQ(std::string(MoveStr(&MainLine[0])) == "Qd1xd5", c.takes)
            << (c.knight ? c.knight : "first values") << ": " << MoveStr(&MainLine[0]);
    }
    SearchHooks = hooks;
    Level = level;
    Analysis = analysis;
    Opan = opan;
    SingleStep = singleStep;
}

TEST_F(PieceValueTest, CancelAfterDefaultChangesNothing) {
    int result = Run(*dialog, [&](HWND d) {
        Press(d, ID_DEFAULT);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // "&Default" changes only the fields; the table is written on OK, so cancelling has nothing to
    // undo.
    EXPECT_EQ(Stored(), Initial());
}

TEST_F(PieceValueTest, ScrollCodesMoveTheValueWithinItsRange) {
    // Queen 250, rook 10, bishop 255, knight 0, pawn 100 (in sixteenths).
    const Values start{0, 4096, 4000, 160, 4080, 0, 1600};
    // Set after SetUp has built the dialog, so the test also relies on the values being read when
    // the dialog runs, not when it is constructed.
    std::copy(start.begin(), start.end(), PieceValue);
    struct Case {
        // The position matters only for the thumb codes; the other cases pass 0.
        int bar, code, position, expected;
    } cases[] = {
        {ID_QUEENBAR, SB_PAGERIGHT, 0, 255}, // 250 + 16, not above 255
        {ID_ROOKBAR, SB_PAGELEFT, 0, 0},     // 10 - 16, not below 0
        {ID_BISHOPBAR, SB_LINERIGHT, 0, 255}, {ID_KNIGHTBAR, SB_LINELEFT, 0, 0},
        {ID_PAWNBAR, SB_THUMBTRACK, 37, 37},
    };
    int result = Run(*dialog, [&](HWND d) {
        for (const Case& c : cases) {
            ScrollDlgItem(d, c.bar, c.code, c.position);
            ProcessPendingMessages();
            // Each edit id is its bar's id plus 5, so one id in the table finds both controls.
            EXPECT_EQ(Text(d, c.bar + 5), std::to_string(c.expected)) << c.bar;
            EXPECT_EQ(GetDlgItemScrollPos(d, c.bar), c.expected) << c.bar;
        }
        // Letting go of the thumb where it was last dragged must leave the pawn at 37.
        ScrollDlgItem(d, ID_PAWNBAR, SB_THUMBPOSITION, 37);
        ClickDlgItem(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Stored(), (Values{0, 4096, 255 * 16, 0, 255 * 16, 0, 37 * 16}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PieceValueTest, StepsAndEndsAddUp) {
    int result = Run(*dialog, [&](HWND d) {
        ScrollDlgItem(d, ID_QUEENBAR, SB_PAGELEFT, 0); // 128
        ScrollDlgItem(d, ID_QUEENBAR, SB_LINELEFT, 0); // 127
        ScrollDlgItem(d, ID_ROOKBAR, SB_RIGHT, 0);     // 255
        ScrollDlgItem(d, ID_PAWNBAR, SB_LINERIGHT, 0); // 17
        ScrollDlgItem(d, ID_BISHOPBAR, SB_LEFT, 0);    // 0
        ProcessPendingMessages();
        ClickDlgItem(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The knight was not touched and keeps 768. The queen went 144 - 16 - 1 = 127.
    EXPECT_EQ(Stored(), (Values{0, 4096, 127 * 16, 255 * 16, 0, 768, 17 * 16}));
}

TEST_F(PieceValueTest, OkAcceptsOnlyNumbersFrom0To255) {
    struct Case {
        const char* text;
        int16_t stored; // the rook's engine value after OK; -1: refused
    } cases[] = {
        {"0", 0}, {"255", 255 * 16}, {"100", 1600}, {"256", -1}, {"-1", -1}, {"", -1}, {"r", -1},
    };
    for (const Case& c : cases) {
        // The errors add up across dialogs, so each case clears them to see only its own.
        errors.clear();
        std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
        TPieceValueDialog values(owner, "PIECEVALUEDLG");
        const OkOutcome ok = TypeAndOk(values, ID_ROOKEDIT, c.text);
        // A stored value cannot be negative, which leaves -1 free to mark a refusal.
        if (c.stored >= 0) {
            EXPECT_EQ(ok.result, IDOK) << c.text;
            EXPECT_TRUE(errors.empty()) << c.text;
            EXPECT_EQ(PieceValue[rook], c.stored) << c.text;
        } else {
            EXPECT_EQ(ok.result, IDCANCEL) << c.text; // OK left the dialog open
            EXPECT_EQ(errors,
                      (std::vector<std::string>{"Please enter a valid number between 0 and 255."}))
                << c.text;
            EXPECT_EQ(ok.focus, ID_ROOKEDIT) << c.text;
            EXPECT_EQ(Stored(), Initial()) << c.text;
        }
    }
}

TEST_F(PieceValueTest, AFieldLeftWithABadValueIsReportedAndGetsTheFocusBack) {
    AfterLeaving after;
    int position = -1;
    Run(*dialog, [&](HWND d) {
        after = TypeAndLeave(d, ID_BISHOPEDIT, "256");
        position = GetDlgItemScrollPos(d, ID_BISHOPBAR);
    });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(after.focus, ID_BISHOPEDIT);
    // The low word is the selection's start and the high word its end; "256" has three characters.
    EXPECT_EQ(after.selection, MAKELONG(0, 3)); // the whole text, ready to be typed over
    // The bar still stands at the old 768 / 16, since the refused text never reached it.
    EXPECT_EQ(position, 48);
}

TEST_F(PieceValueTest, AGoodValueLeftMovesItsBar) {
    int position = -1;
    Run(*dialog, [&](HWND d) {
        TypeAndTab(d, ID_KNIGHTEDIT, "200");
        position = GetDlgItemScrollPos(d, ID_KNIGHTBAR);
    });
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(position, 200);
    EXPECT_EQ(Stored(), Initial()); // cancelled
}

TEST_F(PieceValueTest, LeavingAChangedFieldForDefaultOrCancelChecksNothing) {
    for (int button : {int(ID_DEFAULT), int(IDCANCEL)}) {
        errors.clear();
        TPieceValueDialog values(owner, "PIECEVALUEDLG");
        std::string queen;
        Run(values, [&](HWND d) {
            // 999 is out of range, so a check on leaving the field would report it.
            TypeDlgItemText(d, ID_QUEENEDIT, "999");
            Press(d, button);
            queen = Text(d, ID_QUEENEDIT);
        });
        EXPECT_TRUE(errors.empty()) << button;
        // After Cancel only the missing error and the unchanged table matter; "&Default" must also
        // have replaced the 999.
        if (button == ID_DEFAULT) {
            EXPECT_EQ(queen, "150");
        }
        EXPECT_EQ(Stored(), Initial()) << button;
    }
}

TEST_F(PieceValueTest, Screenshot) {
    Run(*dialog, [&](HWND d) {
        // Only the saving is checked; the picture is not compared with anything.
        EXPECT_TRUE(SaveWindowImage(d, ScreenshotPath("piece-values-dialog.png").c_str()));
    });
}

} // namespace

// The command in the program's own window.
namespace {

class PieceValueCommandTest : public DialogCommandTest {
protected:
    PieceValueCommandTest() : DialogCommandTest("PIECEVALUEDLG") {}
    // Done in the dialog before it is answered, so both answers start from changed fields and only
    // OK may store them.
    void Fill(HWND dialog) override { ClickDlgItem(dialog, ID_DEFAULT); }
    void TearDown() override {
        DialogCommandTest::TearDown();
        std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
    }
};

TEST_F(PieceValueCommandTest, AfterTheErrorBoxTheDialogHasTheFocusInTheBadField) {
    AfterLeaving after;
    user = [&](HWND d) {
        after = TypeAndLeave(d, ID_PAWNEDIT, "-1"); // the program's own error dialog comes up
        ClickDlgItem(d, IDCANCEL);
    };
    ASSERT_TRUE(ChooseMenuItem(hwnd, IDM_PIECEVALUES));
    Pump();
    EXPECT_EQ(errors, (std::vector<std::string>{"Please enter a valid number between 0 and 255."}));
    // The dialogs in the order they opened: the error box came up on top of the piece values.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"PIECEVALUEDLG", "24345"}));
    EXPECT_EQ(after.focus, ID_PAWNEDIT);
    EXPECT_EQ(after.selection, MAKELONG(0, 2));
    EXPECT_TRUE(after.active);
    // Still the first value, 16 * 16, as the dialog was cancelled.
    EXPECT_EQ(PieceValue[pawn], 256);
}

TEST_F(PieceValueCommandTest, OkStoresTheValuesAndCancelDoesNot) {
    struct Case {
        int answer;
        Values expected;
    } cases[] = {
        {IDCANCEL, {0, 4096, 2304, 1216, 768, 768, 256}},
        {IDOK, {0, 4096, 2400, 1200, 800, 800, 400}},
    };
    // Cancel has to come first: nothing resets the table between the rounds, and after OK it would
    // no longer hold the first values.
    for (const Case& c : cases) {
        // Cleared each round, so that the check below proves this round's command opened the
        // dialog.
        shown = false;
        answer = c.answer;
        ASSERT_TRUE(ChooseMenuItem(hwnd, IDM_PIECEVALUES));
        Pump();
        EXPECT_TRUE(shown) << c.answer;
        Values v;
        std::copy(PieceValue, PieceValue + 7, v.begin());
        EXPECT_EQ(v, c.expected) << c.answer;
    }
}

} // namespace
