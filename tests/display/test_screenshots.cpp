// Pictures of the whole window for people to look at (docs/screenshots/ keeps copies):
// the start position in both orientations with a filled panel, a game at the easy level
// with a piece selected, other square colours, and the panel while the computer thinks.
// The checks are the few facts a picture must show: both piece colours, on both square
// colours, readable.
#include "tests/display/displaytest.h"

#include <filesystem>

class ScreenshotTest : public DisplayTest {
protected:
    void FillPanel() {
        ColorToPlay(white);
        PrintClock("00:05");
        PrintMove(0, white, Move("e2", "e4", pawn), 65.3);
        PrintMove(1, black, Move("c7", "c5", pawn), 12.0);
        PrintCurLevel();
        LINETYPE line{};
        line[0] = Move("g1", "f3", knight);
        line[1] = Move("d7", "d6", pawn);
        line[2] = Move("d2", "d4", pawn);
        line[3] = Move("c5", "d4", pawn, pawn);
        line[4] = Move("f3", "d4", knight, pawn);
        line[5] = ZeroMove;
        PrintBestMove(line.data(), 40);
        NODEVAL nodes{3, 1234};
        PrintNodes(nodes, 2.0);
        PrintDepth(" 5 Ng1-f3");
        Message("Using opening library");
    }
    static std::string Dir() {
        std::filesystem::create_directories(QUENDAL_SCREENSHOT_DIR);
        return QUENDAL_SCREENSHOT_DIR;
    }
    // The number of colours a square shows: a piece stands out from its square.
    static size_t Colours(int square) {
        std::vector<COLORREF> pixels = SquarePixels(square);
        return std::set<COLORREF>(pixels.begin(), pixels.end()).size();
    }
};

TEST_F(ScreenshotTest, BothOrientations) {
    FillPanel();
    Screenshot(Dir() + "/board-white-bottom.png");
    // The white king on e1 and the black king on e8 differ from the squares they stand on.
    for (int sq : {0x04, 0x74}) EXPECT_GE(Colours(sq), 2u) << sq;
    Turned = 1;
    PrintBoard();
    Screenshot(Dir() + "/board-turned.png");
}

TEST_F(ScreenshotTest, EasyLevelWithASelectedPiece) {
    // The user has White; the computer's pieces attack the knight on f3 (covered), the
    // bishop on c4 and the pawn on e4 (both hanging). The knight on b1 is selected.
    Level = easygame;
    ComputerColor = black;
    Position("r1bqk2r/ppp2ppp/2n5/3pp3/2B1P1b1/5N2/PPPP1PPP/RNBQ1RK1 w kq - 0 6");
    FillPanel();
    PrintCurLevel();
    DrawInvertedBitmap(Sq("b1"));
    EXPECT_EQ(Board[Sq("f3")].attacked, 1);
    EXPECT_EQ(Board[Sq("c4")].attacked, 1);
    EXPECT_EQ(Board[Sq("e4")].attacked, 1);
    EXPECT_EQ(Board[Sq("b1")].attacked, 0);
    Screenshot(Dir() + "/board-easy-level.png");
}

TEST_F(ScreenshotTest, OtherSquareColours) {
    // Colours a user may pick in the colour dialog: both piece colours stay readable.
    const BYTE light[3] = {238, 226, 190}, dark[3] = {96, 128, 64};
    std::copy(light, light + 3, WhiteSquareColors);
    std::copy(dark, dark + 3, BlackSquareColors);
    MakeSquareBrushes();
    Position("rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    Turned = 1;
    PrintBoard();
    FillPanel();
    ColorToPlay(black);
    Screenshot(Dir() + "/board-other-colours.png");
    for (const char* name : {"e1", "d1", "e8", "d8"}) EXPECT_GE(Colours(Sq(name)), 3u) << name;
    const BYTE white[3] = {255, 255, 255}, red[3] = {192, 0, 0};
    std::copy(white, white + 3, WhiteSquareColors);
    std::copy(red, red + 3, BlackSquareColors);
    MakeSquareBrushes();
}

TEST_F(ScreenshotTest, FramesOnTheLastMoveACheckAndThreats) {
    // Black has just played Bb4+ from f8: both squares of the move and the king in check
    // are framed; at the easy level the king, attacked and covered by nothing, has a red
    // frame as well.
    Level = easygame;
    ComputerColor = black;
    ShowLastMove = 1;
    Position("rnbqk1nr/pppp1ppp/8/4p3/1b2P3/8/PPP2PPP/RNBQKBNR w KQkq - 1 3");
    SetLastMove(Move("f8", "b4", bishop));
    UpdateBoard();
    FillPanel();
    Message("CHECK");
    Screenshot(Dir() + "/board-last-move-and-check.png");
    // A hanging knight on a dark square (d4), where red would not show, beside the
    // covered pawn on d2.
    Position("rnbqk1nr/pppp1ppp/8/4p3/1b1N4/8/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    FillPanel();
    Screenshot(Dir() + "/board-threat-on-dark-square.png");
    EXPECT_EQ(Board[Sq("d4")].attacked, 1);
}

TEST_F(ScreenshotTest, PanelWhileThinking) {
    Level = fullgametime;
    AverageTime = 15;
    ColorToPlay(black);
    PrintClock("12:47");
    PrintMove(22, white, Move("e1", "g1", king, empty, 1), 623.4);
    PrintMove(21, black, Move("e7", "d8", queen, rook, 1), 311.9);
    PrintCurLevel();
    const MOVETYPE line[] = {
        Move("d8", "d1", queen, rook),
        Move("f1", "d1", rook, queen),
        Move("e5", "d4", pawn, knight),
        Move("c3", "d4", pawn, pawn),
        Move("c8", "g4", bishop),
        Move("h2", "h3", pawn),
        Move("g4", "f3", bishop, knight),
        Move("g2", "f3", pawn, bishop),
        ZeroMove,
    };
    PrintBestMove(line, -301);
    PrintNodes(NODEVAL{61, 20111}, 7.5);
    PrintDepth(" 7 Qd8xd1");
    Warning("Press a key to stop the demonstration mode, it runs until then");
    Screenshot(Dir() + "/panel-thinking.png", TInfo->HWindow());
    EXPECT_EQ(TInfo->Depth->GetText(), " 7 Qd8xd1");
}
