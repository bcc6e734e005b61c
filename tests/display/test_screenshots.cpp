// Pictures of the whole window for people to look at (docs/screenshots/ keeps copies):
// the start position in both orientations with a filled panel. The checks are the few
// facts a picture must show: both piece colours, on both square colours, readable.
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
};

TEST_F(ScreenshotTest, BothOrientations) {
    FillPanel();
    Screenshot(Dir() + "/board-white-bottom.png");
    // The white king on e1 and the black king on e8 differ from the squares they stand on.
    for (int sq : {0x04, 0x74}) {
        std::vector<COLORREF> pixels = SquarePixels(sq);
        std::set<COLORREF> colours(pixels.begin(), pixels.end());
        EXPECT_GE(colours.size(), 2u) << sq;
    }
    Turned = 1;
    PrintBoard();
    Screenshot(Dir() + "/board-turned.png");
}
