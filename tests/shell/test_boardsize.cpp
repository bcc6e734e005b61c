// The whole program at 150 % and 200 %: the size items, the window drawn again at the new
// device scale, and pointer positions from the window system in device pixels landing
// on the squares of the logical points they stand for.
#include "platform/application.h"
#include "shellfixture.h"

#include <fstream>

namespace {

// Width and height of a PNG file from its header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    auto word = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {word(16), word(20)};
}

class BoardSizeTest : public ShellTest {
protected:
    void TearDown() override {
        SetProgramScale(100);
        BoardScale = 100;
        ShellTest::TearDown();
    }
    void Choose(unsigned id) {
        ASSERT_TRUE(ChooseMenuItem(hwnd, id));
        Pump();
    }
    bool Checked(unsigned id) {
        MenuItemView view;
        return GetMenuItemView(hwnd, id, &view) && view.Checked;
    }
    // A press and release at logical point `p` of the client area, as the window system
    // reports it at the program's scale (in device pixels, the nearest to the point; Qt
    // maps them back to the nearest logical point); answers the square the program took
    // as the start of a move (-1: none), and puts the piece down again.
    int PressAt(POINT p, int percent) {
        auto device = [percent](int logical) { return (logical * percent + 50) / 100; };
        SimulateDeviceMouse(hwnd, WM_LBUTTONDOWN, device(p.x), device(p.y), MK_LBUTTON);
        SimulateDeviceMouse(hwnd, WM_LBUTTONUP, device(p.x), device(p.y));
        Pump();
        int square = window->Input.GotStartSquare ? window->Input.MoveStartSquare : -1;
        if (square >= 0) Click(square); // a refused target: the piece goes home
        Pump();
        return square;
    }
};

TEST_F(BoardSizeTest, TheItemsScaleTheWholeWindowAtOnce) {
    RECT client;
    GetClientRect(hwnd, &client);
    const std::filesystem::path shots = std::filesystem::path(QUENDAL_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(Checked(IDM_SIZE100));
    struct Case {
        unsigned id;
        int percent;
        const char* picture;
    };
    const Case cases[] = {
        {IDM_SIZE150, 150, "board-size-150.png"},
        {IDM_SIZE200, 200, "board-size-200.png"},
        {IDM_SIZE100, 100, "board-size-100.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        Choose(c.id);
        EXPECT_EQ(BoardScale, c.percent);
        EXPECT_EQ(ProgramScale(), c.percent);
        for (unsigned id : {IDM_SIZE100, IDM_SIZE150, IDM_SIZE200})
            EXPECT_EQ(Checked(id), id == c.id) << id;
        // Logical sizes stay; the picture has that many more device pixels.
        RECT now;
        GetClientRect(hwnd, &now);
        EXPECT_EQ(now.right, client.right);
        EXPECT_EQ(now.bottom, client.bottom);
        ASSERT_TRUE(SaveWindowImage(hwnd, (shots / c.picture).c_str()));
        EXPECT_EQ(PngSize(shots / c.picture).first, client.right * c.percent / 100);
        // Drawn again: the squares in their colours, the pieces where they stand.
        EXPECT_EQ(SquarePixel(Sq("d4"), 2, 2), SquareColour(Sq("d4")));
        EXPECT_EQ(SquarePixel(Sq("e4"), 2, 2), SquareColour(Sq("e4")));
        EXPECT_TRUE(ShowsPiece("e2"));
        EXPECT_TRUE(ShowsPiece("g8"));
        EXPECT_FALSE(ShowsPiece("e4"));
    }
}

// Dialogs and menus made after the change come at the new scale too.
TEST_F(BoardSizeTest, DialogsAndMenusFollow) {
    const std::filesystem::path shots = std::filesystem::path(QUENDAL_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(shots);
    std::vector<std::pair<int, int>> seen; // a dialog's logical width, its picture's width
    SetDialogHook([&](HWND dialog) {
        RECT r;
        GetClientRect(dialog, &r);
        const auto file = shots / "board-size-200-about.png";
        SaveWindowImage(dialog, file.c_str());
        seen.push_back({r.right - r.left, PngSize(file).first});
        ClickDlgItem(dialog, IDOK);
    });
    Choose(IDM_SIZE200);
    Command(CM_ABOUT);
    Pump();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0].first, 100);
    EXPECT_EQ(seen[0].second, 2 * seen[0].first);
    EXPECT_TRUE(SavePopupImage(hwnd, "&Display", (shots / "board-size-200-menu.png").c_str()));
}

TEST_F(BoardSizeTest, DevicePixelsMapToTheSquareTheirPointHadAt100Percent) {
    // The first and the last logical pixel of squares, both ways, on light and dark
    // squares and at the board's edges, and the square each gives at 100 %.
    std::vector<POINT> points;
    for (const char* name : {"e2", "d2", "a1", "h1", "b2"}) {
        const POINT at = GetSquareXY(Sq(name));
        for (int dx : {0, SQUARESIZE - 1})
            for (int dy : {0, SQUARESIZE - 1}) points.push_back({at.x + dx, at.y + dy});
    }
    std::vector<int> before;
    for (POINT p : points) before.push_back(PressAt(p, 100));
    EXPECT_EQ(before[0], Sq("e2"));
    for (auto [id, percent] : {std::pair{IDM_SIZE150, 150}, std::pair{IDM_SIZE200, 200}}) {
        SCOPED_TRACE(percent);
        Choose(id);
        for (size_t i = 0; i < points.size(); i++)
            EXPECT_EQ(PressAt(points[i], percent), before[i]) << points[i].x << "," << points[i].y;
    }
    // And a whole move by two presses in device pixels.
    for (const char* name : {"e2", "e4"}) {
        const POINT p = SquareCentre(Sq(name));
        SimulateDeviceMouse(hwnd, WM_LBUTTONDOWN, p.x * 2, p.y * 2, MK_LBUTTON);
        SimulateDeviceMouse(hwnd, WM_LBUTTONUP, p.x * 2, p.y * 2);
        Pump();
    }
    EXPECT_EQ(Coord(MovTab[-2]), "e2e4");
}

} // namespace
