// The game as text in the real main window: the new menu items, PGN files in and out,
// FEN and PGN through the clipboard, and the move list with its graph.
#include <fstream>
#include <sstream>

#include "commandwindow.h"
#include "engine/random.h"
#include "game/pgn.h"
#include "game/score.h"
#include "game/timelib.h"
#include "platform/clipboard.h"
#include "shell/menus.h"
#include "shell/movelist.h"
#include <filesystem>

namespace {

using GameTextTest = CommandTest;

// The items of a popup of the main bar, separators as "-".
std::vector<std::string> PopupItems(const char* popup) {
    std::vector<std::string> items;
    for (const MenuItem& bar : QuendalMenu)
        if (bar.Text && std::string(bar.Text) == popup)
            for (const MenuItem& item : bar.Popup) items.push_back(item.Text ? item.Text : "-");
    return items;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameTextTest, TheNewItemsComeAfterTheOldOnesInTheirOrder) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(PopupItems("&File"), (Items{"&New", "&Restore...", "&Save", "Save &as...", "-",
                                          "&Import PGN...", "Export P&GN...", "-", "E&xit"}));
    EXPECT_EQ(PopupItems("&Edit"),
              (Items{"&Undo\tALT+BkSp", "&Redo\tCTRL+BkSp", "-", "&Arrange", "-",
                     "&Copy Position\tCTRL+C", "Copy &Game", "&Paste\tCTRL+V"}));
    Items display = PopupItems("&Display");
    ASSERT_GE(display.size(), 3u);
    EXPECT_EQ(display[2], "&Show BestLine");
    EXPECT_EQ(Items(display.end() - 2, display.end()), (Items{"-", "&Move List"}));
    for (unsigned id :
         {CM_IMPORTPGN, CM_EXPORTPGN, IDM_COPYPOSITION, IDM_COPYGAME, IDM_PASTE, IDM_MOVELIST})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(GameTextTest, CopyPositionThenPasteGivesTheSameFen) {
    UserMove("e2", "e4");
    ASSERT_TRUE(Choose(IDM_COPYPOSITION));
    const std::string fen = GetClipboardText();
    EXPECT_EQ(fen, ScoreFen());
    EXPECT_EQ(fen.substr(fen.size() - 2), " 2") << fen;

    // A position with its castling rights and en passant square, through the keys.
    const std::string pasted = "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 31";
    SetClipboardText(pasted);
    SimulateKey(hwnd, 'V', KEY_CONTROL_DOWN);
    Pump();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(ScoreFen(), pasted);
    EXPECT_EQ(MoveNo, 60);
    EXPECT_EQ(window->CurPlayer, white);
    EXPECT_FALSE(Enabled(IDM_UNDO)) << "nothing of the game to take back";
    EXPECT_TRUE(ShowsPiece("d5"));
    SetClipboardText("");
    SimulateKey(hwnd, 'C', KEY_CONTROL_DOWN);
    Pump();
    EXPECT_EQ(GetClipboardText(), pasted);
    // The en passant capture is there, O-O-O is not.
    UserMove("e5", "d6");
    EXPECT_EQ(Board[Sq("d5")].piece, empty);
    EXPECT_EQ(Score.moves[0].move.new1, Sq("d6"));
}

TEST_F(GameTextTest, PasteRefusesAsArrangeModeDoesAndChangesNothing) {
    UserMove("e2", "e4");
    const std::string before = ScoreFen();
    const size_t played = Score.played;
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", "Wrong number of pieces"},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "Illegal King position"},
        {"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", "Position not pasted: FEN: bad en passant square."},
        {"4k2P/8/8/8/8/8/8/4K3 w - - 0 1",
         "Position not pasted: FEN: a pawn stands on the first or last rank."},
        {"hello", "The clipboard holds neither a position (FEN) nor a game (PGN)."},
        {"", "The clipboard holds neither a position (FEN) nor a game (PGN)."},
        {"1. e4 e5 2. Ke3", "Game not imported: Illegal move 2. Ke3."},
    };
    for (const auto& c : cases) {
        errors.clear();
        SetClipboardText(c.text);
        ASSERT_TRUE(Choose(IDM_PASTE));
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
        EXPECT_EQ(ScoreFen(), before) << c.text;
        EXPECT_EQ(Score.played, played) << c.text;
    }
}

TEST_F(GameTextTest, AGameGoesOutToAFileAndComesBackIn) {
    UserMove("e2", "e4");
    UserMove("g1", "f3");
    const std::vector<SCOREMOVE> moves = Score.moves;
    const std::string fen = ScoreFen();
    ChooseFile("game");
    ASSERT_TRUE(Choose(CM_EXPORTPGN));
    EXPECT_EQ(LastSeen("32513").preset, "*.pgn");
    const std::string pgn = ReadFile(Path("game.pgn"));
    EXPECT_EQ(pgn, window->Texts.GamePgn());
    EXPECT_NE(pgn.find("[Black \"Quendal\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("1. e4 "), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("/3}"), std::string::npos) << "the computer's value and depth: " << pgn;

    ASSERT_TRUE(Choose(CM_NEWGAME));
    ChooseFile("game.pgn");
    ASSERT_TRUE(Choose(CM_IMPORTPGN));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ScoreFen(), fen);
    ASSERT_EQ(Score.moves.size(), moves.size());
    for (size_t i = 0; i < moves.size(); i++)
        EXPECT_TRUE(EqMove(Score.moves[i].move, moves[i].move));
    EXPECT_TRUE(Enabled(IDM_UNDO));
    EXPECT_FALSE(Enabled(IDM_REDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    ASSERT_TRUE(Choose(IDM_UNDO));
    EXPECT_EQ(Score.played, moves.size() - 2);
    // The game goes on from there.
    UserMove("b1", "c3");
    EXPECT_EQ(Score.played, moves.size());
    EXPECT_EQ(Score.moves[2].move.old, Sq("b1"));

    // A refused file leaves the game as it was.
    std::ofstream(Path("bad.pgn")) << "[Event \"x\"]\r\n\r\n1. e4 e5 2. Nf3 Nf6 3. Nf3 *\r\n";
    const std::string kept = ScoreFen();
    ChooseFile("bad.pgn");
    ASSERT_TRUE(Choose(CM_IMPORTPGN));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Game not imported: Illegal move 3. Nf3.");
    EXPECT_EQ(ScoreFen(), kept);
}

// A game or position read starts a game of its own: the panel shows the level as a new
// game does, and the clocks hold the level's time for the moves played before, as a change
// of level sets them. With clocks of nothing at move 41 the computer took 13 s a move at
// 5 s a move, and a minute or more a move past move 1000.
TEST_F(GameTextTest, AReadGameShowsTheLevelAndTimesTheComputerByItsMoves) {
    const struct {
        LEVELTYPE level;
        const char* text;
        double wanted; // about what the computer is given for its move, in seconds
    } cases[] = {
        {normal, "4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 41", 5.0},
        {normal,
         "[FEN \"4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 b - - 0 1000\"]\n1000... a6 1001. a3 a5 *", 5.0},
        // Five minutes a game, all still to come: a 44th of it.
        {fullgametime, "4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 61", 300.0 / 44},
    };
    for (const auto& c : cases) {
        Level = c.level;
        AverageTime = 5.0;
        ASSERT_TRUE(Choose(CM_NEWGAME));
        const std::string level = Field(window->TInfo->Level);
        ASSERT_NE(level, "");
        ChessTime[white].totaltime = 1.0;
        ChessTime[black].totaltime = 300.0;
        SetClipboardText(c.text);
        ASSERT_TRUE(Choose(IDM_PASTE));
        ASSERT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(Field(window->TInfo->Level), level) << c.text;
        EXPECT_EQ(ChessTime[white].totaltime, ChessTime[black].totaltime) << c.text;
        ProgramColor = Opponent;
        StartAnalysis();
        Analysis = 0;
        ProgramColor = Player;
        EXPECT_GT(WantedTime, c.wanted * 0.6) << c.text;
        EXPECT_LT(WantedTime, c.wanted * 1.5) << c.text;
    }
}

// A file is read no further than the reader looks: a game that goes on past that is refused.
TEST_F(GameTextTest, AFileWhoseGameGoesOnPastWhatIsReadIsRefused) {
    UserMove("e2", "e4");
    const std::string kept = ScoreFen();
    std::ofstream(Path("long.pgn")) << "1. d4 {" << std::string(MAXPGNTEXT, '-') << "} d5 *\n";
    ChooseFile("long.pgn");
    ASSERT_TRUE(Choose(CM_IMPORTPGN));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Game not imported: PGN: the game is too long.");
    EXPECT_EQ(ScoreFen(), kept);
}

// A PGN file named on the command line is imported, whatever the case of its extension.
TEST_F(GameTextTest, APgnFileOpensAsAnImport) {
    std::ofstream(Path("from-elsewhere.PGN")) << "1. d4 d5 2. c4 *\n";
    ASSERT_TRUE(window->Files.Open(Path("from-elsewhere.PGN").c_str()));
    EXPECT_EQ(Score.played, 3u);
    EXPECT_EQ(window->Files.NewGame, 1) << "the game keeps having no file of its own";
    EXPECT_EQ(window->CurPlayer, black);
}

TEST_F(GameTextTest, AGameThatIsOverSaysSoAfterItsImport) {
    SetClipboardText("[Event \"fool\"]\n1. f3 e5 2. g4 Qh4# 0-1\n");
    ASSERT_TRUE(Choose(IDM_PASTE));
    EXPECT_EQ(LastSeen("24349").text, "CHECK MATE");
}

TEST_F(GameTextTest, TheMoveListFollowsTheGameOneWindowAtATime) {
    ASSERT_TRUE(Choose(IDM_MOVELIST));
    TMoveListWindow* list = OpenedMoveList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Choose(IDM_MOVELIST));
    EXPECT_EQ(OpenedMoveList(), list) << "the item brings the open one forward";
    EXPECT_GT(list->Attr.X, window->Attr.X + window->Attr.W) << "beside the main window";
    UserMove("e2", "e4");
    EXPECT_EQ(list->Sans.size(), 2u);
    EXPECT_EQ(list->Sans[0], "e4");
    ASSERT_TRUE(Choose(IDM_UNDO));
    EXPECT_EQ(list->Sans.size(), 1u);
    ASSERT_TRUE(Choose(IDM_REDO));
    EXPECT_EQ(list->Sans.size(), 2u);
    SetClipboardText("[FEN \"4k3/8/8/8/8/8/8/4K2R b K - 0 30\"]\n30... Kd7 31. O-O Kc6 *");
    ASSERT_TRUE(Choose(IDM_PASTE));
    ASSERT_EQ(list->Sans.size(), 3u);
    EXPECT_EQ(list->FirstPly, 1u);
    EXPECT_EQ(list->Sans[1], "O-O");
    // The last move is marked.
    int marked = 0;
    for (int y = 0; y < MOVELISTHEIGHT; y += 2)
        for (int x = 0; x < MOVELISTWIDTH; x += 2)
            marked += GetScreenPixel(list, x, y) == RGB(255, 224, 128);
    EXPECT_GT(marked, 20);
    list->CloseWindow();
    Pump();
    EXPECT_EQ(OpenedMoveList(), nullptr);
}

// A real game, the computer playing both sides, with its list and graph: a picture for
// the documentation (written to <build>/tests/shell/tmp/screenshots/).
TEST_F(GameTextTest, MoveListOfARealGame) {
    // White looks two plies ahead, Black four: the graph shows the game turning. The
    // searches go to their depth whatever the time and from a fixed seed, so the game is
    // the same on a busy machine.
    ASSERT_TRUE(Choose(IDM_MOVELIST));
    SRand15(1);
    for (int ply = 0; ply < 50 && !GameOver; ply++) {
        SingleStep = 1;
        MaxLevel = Player == white ? 2 : 4;
        ASSERT_TRUE(Choose(IDM_PASS));
    }
    TMoveListWindow* list = OpenedMoveList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Sans.size(), Score.played);
    EXPECT_GE(Score.played, 20u);
    // The end is in view; the scroll bar brings the start back, and the next move the end.
    const int end = list->Top;
    EXPECT_GT(end, 0);
    MSG scroll;
    scroll.hwnd = list;
    scroll.message = WM_VSCROLL;
    scroll.wParam = SB_TOP;
    scroll.lParam = MAKELPARAM(0, ID_MOVESCROLL);
    list->WMVScroll(scroll);
    EXPECT_EQ(list->Top, 0);
    scroll.wParam = SB_LINEDOWN;
    list->WMVScroll(scroll);
    EXPECT_EQ(list->Top, 1);
    scroll.wParam = SB_BOTTOM;
    list->WMVScroll(scroll);
    EXPECT_EQ(list->Top, end);
    scroll.wParam = SB_TOP;
    list->WMVScroll(scroll);
    ASSERT_TRUE(Choose(IDM_PASS));
    EXPECT_GE(list->Top, end);
    const std::filesystem::path dir = std::filesystem::path(QUENDAL_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(SaveWindowImage(list, (dir / "move-list.png").c_str()));
}

TEST(MoveGraph, WhiteIsUpValuesAreClampedAndMatesAtTheEdge) {
    Score = GAMESCORE();
    Score.start.tomove = white;
    const MOVETYPE m = ZeroMove;
    Score.moves = {{m, COMPUTERMOVE, 128, 5},   {m, COMPUTERMOVE, 128, 5},
                   {m, COMPUTERMOVE, 5000, 5},  {m, COMPUTERMOVE, -5000, 5},
                   {m, COMPUTERMOVE, 31000, 5}, {m, COMPUTERMOVE, 31000, 5}};
    Score.played = Score.moves.size();
    EXPECT_EQ(GraphValue(0), 128) << "White's move, White's view";
    EXPECT_EQ(GraphValue(1), -128) << "Black's move, turned to White's view";
    EXPECT_EQ(GraphValue(2), GRAPHCLAMP);
    EXPECT_EQ(GraphValue(3), GRAPHCLAMP) << "Black loses five pawns";
    EXPECT_EQ(GraphValue(4), GRAPHCLAMP);
    EXPECT_EQ(GraphValue(5), -GRAPHCLAMP) << "Black mates";
    Score = GAMESCORE();
}

} // namespace

namespace {

// Another side to move is a new position: "&Done" starts the score and the record from
// it, so no move of the other side can be taken back.
TEST_F(GameTextTest, ArrangeModesTurnStartsANewScore) {
    UserMove("e2", "e4");
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    ASSERT_TRUE(Choose(IDM_BLACKTURN));
    ASSERT_TRUE(Choose(EM_DONE));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Score.played, 0u);
    EXPECT_EQ(ScoreFen().substr(ScoreFen().find(' '), 3), " b ");
    EXPECT_FALSE(Enabled(IDM_UNDO));
    // Without a change "&Done" keeps the game.
    UserMove("e7", "e5");
    ASSERT_TRUE(Choose(IDM_MOVEPIECES));
    ASSERT_TRUE(Choose(EM_DONE));
    EXPECT_EQ(Score.played, 2u);
}

} // namespace
