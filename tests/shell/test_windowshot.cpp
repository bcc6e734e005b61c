// The window after a few moves of a real game, as a picture for the documentation
// (written to <build>/tests/shell/tmp/screenshots/), and what it must show.
#include "shellfixture.h"

TEST_F(ShellTest, WindowAfterAFewMovesShowsTheGameOnBoardAndPanel) {
    MaxLevel = 4;
    PrintCurLevel(); // the fixture chose the level after the window showed it
    UserMove("e2", "e4");
    UserMove("g1", "f3");
    UserMove("f1", "c4");
    ASSERT_EQ(MoveNo, 6);
    // Every square against the game, so that the check rests on no particular reply.
    for (char file = 'a'; file <= 'h'; ++file)
        for (char rank = '1'; rank <= '8'; ++rank) {
            const char name[3] = {file, rank, 0};
            EXPECT_EQ(ShowsPiece(name), Board[Sq(name)].piece != empty) << name;
        }
    EXPECT_EQ(Field(window->TInfo->WhiteInfo).substr(8), "003. Bf1-c4");
    EXPECT_NE(Field(window->TInfo->BlackInfo).find("003. "), std::string::npos);
    EXPECT_EQ(Field(window->TInfo->Color), "White");
    EXPECT_EQ(Field(window->TInfo->Level), "Play-Depth = 4");

    const std::filesystem::path dir = std::filesystem::path(QUENDAL_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(SaveWindowImage(hwnd, (dir / "window-after-a-few-moves.png").c_str()));
}
