// The information panel: its geometry for given font metrics, the sunken bars it paints,
// the no-erase fields and Reset.
#include "tests/display/displaytest.h"
#include "game/timelib.h"

#include <cstring>

namespace {

// Checks the information panel in two ways: by arithmetic alone, on TInfoWindow objects built
// without a parent under metrics the test picks, and by reading back pixels and texts from the
// window the DisplayTest fixture provides. The geometry tests change metrics shared by the whole
// process, so each saves LINESIZE and CHARSIZE first and hands them back to InitMetrics at its
// end. The later tests mostly run the print functions, then compare a field's text or pixels with
// fixed values or with a second drawing of the same text.
constexpr COLORREF Grey = RGB(192, 192, 192);
constexpr COLORREF Shadow = RGB(128, 128, 128);
constexpr COLORREF White = RGB(255, 255, 255);

// A field's position and size as one value, so a table row states all four numbers and a mismatch
// is reported with the whole place.
struct Place {
    int x, y, w, h;
};

Place PlaceOf(const TStatic* field) {
    return Place{field->Attr.X, field->Attr.Y, field->Attr.W, field->Attr.H};
}

// This and the stream operator stand in the namespace of Place, where argument-dependent lookup
// from inside the test macros finds them.
bool operator==(const Place& a, const Place& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.x << "," << p.y << " " << p.w << "x" << p.h;
}

} // namespace

// The panel laid out for given metrics, without a window: sizes and places only.
TEST(PanelGeometry, SizesFollowTheFontMetrics) {
    // InitMetrics changes globals, so the old values are copied first. The checks below are
    // EXPECTs, which carry on after a failure; an ASSERT would return early and leave a foreign
    // font to the tests that follow.
    const int16_t line = LINESIZE, chars = CHARSIZE;
    // The rows can be checked by hand. For 16 and 7 the width is 28 * 7 + 2 * 6 = 208, and the
    // height is 275 + 16 + 6 + 1 = 298: the message's place, its line, the margin and one. For 12
    // and 6 that sum is only 224, so the board's 294 holds.
    struct Case {
        int lineSize, charSize;
        int margin, separator, width, height, messageY;
    } cases[] = {
        {16, 7, 6, 4, 208, 298, 275}, // the usual system font
        {12, 6, 6, 3, 180, 294, 205}, // a small font: never lower than the board
        {15, 8, 7, 3, 238, 294, 244}, // the font the tests pin
        {20, 9, 7, 5, 266, 373, 345},
    };
    for (const Case& c : cases) {
        InitMetrics(c.lineSize, c.charSize);
        TInfoWindow panel(nullptr, "InfoWindow");
        EXPECT_EQ(LEFTMARGIN, c.margin) << c.lineSize;
        EXPECT_EQ(SEPERATOR, c.separator) << c.lineSize;
        EXPECT_EQ(INFOXSIZE, c.width) << c.lineSize;
        EXPECT_EQ(INFOYSIZE, c.height) << c.lineSize;
        EXPECT_EQ(panel.Attr.W, c.width);
        EXPECT_EQ(panel.Attr.H, c.height);
        EXPECT_EQ(panel.InfoRect.right, c.width);
        EXPECT_EQ(panel.InfoRect.bottom, c.height);
        EXPECT_EQ(panel.Message->Attr.Y, c.messageY) << c.lineSize;
        // Right of the board, inside the panel area's margin.
        EXPECT_EQ(panel.Attr.X, 3 * (c.lineSize + 3) + 294);
        EXPECT_EQ(panel.Attr.Y, c.lineSize + 3);
    }
    InitMetrics(line, chars);
}

TEST(PanelGeometry, FieldsOfTheUsualFont) {
    const int16_t line = LINESIZE, chars = CHARSIZE;
    InitMetrics(16, 7);
    TInfoWindow panel(nullptr, "InfoWindow");
    // Fields beside a label start 6 to 9 characters after the margin: Turn at 6 + 6 * 7 = 48,
    // Min/Sec at 6 + 9 * 7 = 69. All but Turn end at x = 201, for example 69 + 132. Rows are a
    // line and a separator apart (7, 27), with one more separator between groups (27, 51).
    struct Case {
        const char* row;
        const TStatic* field;
        Place place;
    } cases[] = {
        {"Turn", panel.Color, {48, 7, 42, 16}},
        {"Time", panel.Timer, {48, 27, 153, 16}},
        {"White", panel.WhiteInfo, {55, 51, 146, 16}},
        {"Black", panel.BlackInfo, {55, 71, 146, 16}},
        {"Level", panel.Level, {55, 91, 146, 16}},
        {"Value", panel.Value, {55, 115, 146, 16}},
        {"Nodes", panel.Nodes, {62, 135, 139, 16}},
        {"Min/Sec", panel.Seconds, {69, 155, 132, 16}},
        {"Depth", panel.Depth, {55, 175, 146, 16}},
        {"best line", panel.BestLine, {6, 216, 195, 51}},
        {"message", panel.Message, {6, 275, 195, 16}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOf(c.field), c.place) << c.row;
    InitMetrics(line, chars);
}

TEST(PanelGeometry, TheMainWindowHoldsBoardAndPanel) {
    const int16_t line = LINESIZE, chars = CHARSIZE;
    InitMetrics(16, 7);
    TInfoWindow panel(nullptr, "InfoWindow");
    EXPECT_EQ(MainWindowWidth(), 4 * 19 + 208 + 294);
    EXPECT_EQ(MainWindowHeight(), CAPTIONY + 2 * 19 + 298 + 4);
    RECT board, info;
    // The rectangle leaves out CAPTIONY, since a client area has no caption. Its width is 578 and
    // the board's share 332, so the panel runs from 351 to 559 and leaves 19 at the right.
    SplitClientArea(RECT{0, 0, MainWindowWidth(), 2 * 19 + 298 + 4}, &board, &info);
    EXPECT_EQ(board.right, 19 + 294 + 19) << "the board and its margins";
    EXPECT_EQ(info.left, board.right);
    EXPECT_EQ(info.right, MainWindowWidth());
    // The panel sits one margin inside its area.
    EXPECT_EQ(InfoPanelOrigin().x, info.left + 19);
    EXPECT_EQ(info.right - (InfoPanelOrigin().x + 208), 19);
    InitMetrics(line, chars);
}

using LayoutTest = DisplayTest;

TEST_F(LayoutTest, ClientAreaHoldsBoardAndPanelWithTheirMargins) {
    RECT client;
    GetClientRect(hWndMain, &client);
    // The pinned font of 15 and 8 gives a border of 18 and a panel of 238 x 294, hence 72 + 238 +
    // 294 = 604 wide and 36 + 294 + 4 = 334 high.
    EXPECT_EQ(client.right, 4 * BORDERSIZE + INFOXSIZE + 294);
    EXPECT_EQ(client.bottom, 2 * BORDERSIZE + INFOYSIZE + 4);
    EXPECT_EQ(window->MainWndRect.right, 2 * BORDERSIZE + 294);
    EXPECT_EQ(window->InfoAreaRect.left, window->MainWndRect.right);
    EXPECT_EQ(TInfo->Attr.X, window->InfoAreaRect.left + BORDERSIZE);
    // Both areas in their frames, the window's pattern between frame and board.
    EXPECT_EQ(Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(client.right - 1, client.bottom - 1), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(window->InfoAreaRect.left, 0), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(window->MainWndRect.right - 1, 10), RGB(128, 128, 128));
}

class PanelTest : public DisplayTest {
protected:
    HWND Panel() const { return TInfo->HWindow(); }
    // Reads from the field's own window, where its top left corner is 0,0, so Attr.X and Attr.Y
    // play no part.
    static std::vector<COLORREF> FieldPixels(TStatic* field) {
        return Area(field->HWindow(), RECT{0, 0, field->Attr.W, field->Attr.H});
    }
};

TEST_F(PanelTest, EveryRowSitsInASunkenBar) {
    const int M = LEFTMARGIN, W = INFOXSIZE;
    const int x1 = M - 1, x2 = W - M;
    // The casts give all the entries one pointer type; without that the type of the braced list
    // could not be deduced.
    for (TStatic* field :
         {TInfo->Color, static_cast<TStatic*>(TInfo->Timer), TInfo->WhiteInfo, TInfo->BlackInfo,
          TInfo->Level, TInfo->Value, TInfo->Nodes, TInfo->Seconds,
          static_cast<TStatic*>(TInfo->Depth), TInfo->BestLine, TInfo->Message}) {
        // A field at 7 with height 16 covers rows 7 to 22; its bar has edges at 6 and 24, so one
        // row stays free below the field.
        const int y1 = field->Attr.Y - 1, y2 = field->Attr.Y + field->Attr.H + 1;
        const int midY = (y1 + y2) / 2;
        // Dark top and left edges with light bottom and right ones look sunken. The corners where
        // dark meets light, top right and bottom left, belong to the light edges.
        struct Case {
            const char* edge;
            int x, y;
            COLORREF colour;
        } cases[] = {
            {"top-left corner", x1, y1, Shadow},
            {"top edge", (x1 + x2) / 2, y1, Shadow},
            {"top-right, dark", x2 - 1, y1, Shadow},
            {"right end of the top", x2, y1, White},
            {"left edge", x1, midY, Shadow},
            {"left end of the bottom", x1, y2, White},
            {"bottom edge", (x1 + x2) / 2, y2, White},
            {"right edge", x2, midY, White},
            {"inside, left of the label", x1 + 1, midY, Grey},
        };
        for (const Case& c : cases)
            EXPECT_EQ(Pixel(Panel(), c.x, c.y), c.colour) << field->Attr.Y << " " << c.edge;
        EXPECT_NE(Pixel(Panel(), x1 - 1, midY), Shadow) << field->Attr.Y << " nothing outside";
    }
    // The best line's label has a row of its own without a bar.
    const int labelY = 9 * LINESIZE + 13 * SEPERATOR + 3;
    EXPECT_NE(Pixel(Panel(), x1, labelY + LINESIZE / 2), Shadow);
    EXPECT_NE(Pixel(Panel(), x1, labelY - 1), Shadow);
}

TEST_F(PanelTest, ThePanelHasABevelledOutline) {
    const int W = INFOXSIZE, H = INFOYSIZE;
    // Three rings, each one pixel wide: a raised outer one, a grey one, and an inner one with
    // light and dark swapped.
    struct Case {
        const char* ring;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {"outer top-left", 0, 0, White},        {"outer bottom-right", W - 1, H - 1, Shadow},
        {"outer bottom", W / 2, H - 1, Shadow}, {"middle", 1, H / 2, Grey},
        {"inner top-left", 2, 2, Shadow},       {"inner bottom", W / 2, H - 3, White},
        {"inner right", W - 3, H / 2, White},
    };
    for (const Case& c : cases) EXPECT_EQ(Pixel(Panel(), c.x, c.y), c.colour) << c.ring;
}

TEST_F(PanelTest, LabelsAndFieldsAreBlackOnGrey) {
    TInfo->Color->SetText("White");
    const std::vector<COLORREF> pixels = FieldPixels(TInfo->Color);
    std::set<COLORREF> colours(pixels.begin(), pixels.end());
    EXPECT_TRUE(colours.count(Grey));
    EXPECT_TRUE(colours.count(RGB(0, 0, 0))) << "the text";
    EXPECT_EQ(pixels.back(), Grey) << "the background right of the text";
}

TEST_F(PanelTest, ShorterTextsLeaveNoStrayPixels) {
    struct Case {
        const char* what;
        bool depth; // the Depth field, else the clock
        const char* first;
        const char* then;
    } cases[] = {
        {"five to four characters", false, "10:00", "9:59"},
        {"same length", false, "00:59", "01:00"},
        {"wide digits to narrow ones", false, "00:00", "11:11"},
        {"emptied by a new game", false, "12:34", ""},
        {"hours to minutes", false, "1:00:00", "59:59"},
        {"a shorter root move", true, " 5 Qd1xd8", " 6 O-O   "},
        {"a shorter depth line", true, " 12 Ng1-f3", " 9 Pe2-e4"},
    };
    for (const Case& c : cases) {
        TNoEraseBkGndStatic* field = c.depth ? TInfo->Depth : TInfo->Timer;
        // Both print functions go through the same steps, and the fields are not reset between
        // cases, so each case also starts on top of what the previous one left.
        auto print = c.depth ? PrintDepth : PrintClock;
        print(c.first);
        print(c.then);
        EXPECT_EQ(field->GetText(), c.then);
        // The field remembers the length of the new text itself, so an emptied clock must give 0.
        EXPECT_EQ(field->LastLen, int16_t(std::strlen(c.then))) << c.what;
        const std::vector<COLORREF> shown = FieldPixels(field);
        // The same text drawn on a freshly erased field.
        field->DoErase = 1;
        print(c.then);
        EXPECT_EQ(FieldPixels(field), shown) << c.what;
    }
}

TEST_F(PanelTest, ResetKeepsTheClockAndTheDepthLine) {
    PrintClock("03:21");
    PrintDepth(" 4 Ng1-f3");
    ColorToPlay(black);
    PrintMove(0, white, Move("e2", "e4", pawn), 3);
    PrintMove(1, black, Move("e7", "e5", pawn), 4);
    PrintCurLevel();
    // The time must not be 0 here, or the speed field would stay unwritten and its emptiness after
    // the reset would prove nothing.
    PrintNodes(NODEVAL{0, 500}, 1);
    const MOVETYPE line[] = {Move("g1", "f3", knight), ZeroMove};
    PrintBestMove(line, 10);
    Message("CHECK");
    const std::vector<COLORREF> clock = FieldPixels(TInfo->Timer);

    ClearInfoWindow();
    EXPECT_EQ(TInfo->Color->GetText(), "White");
    for (TStatic* field : {TInfo->WhiteInfo, TInfo->BlackInfo, TInfo->Level, TInfo->Value,
                           TInfo->Nodes, TInfo->Seconds, TInfo->BestLine, TInfo->Message})
        EXPECT_EQ(field->GetText(), "") << field->Attr.Y;
    EXPECT_EQ(TInfo->Timer->GetText(), "03:21");
    EXPECT_EQ(TInfo->Depth->GetText(), " 4 Ng1-f3");
    EXPECT_EQ(FieldPixels(TInfo->Timer), clock);
}

TEST_F(PanelTest, ClearDisplayResetsThePanelAndEmptiesThePicture) {
    Message("CHECK");
    Display[Sq("e2")].color = white;
    Display[Sq("e7")].color = black;
    ClearDisplay();
    EXPECT_EQ(TInfo->Message->GetText(), "");
    for (int sq = 0; sq < BOARDSIZE; sq++) EXPECT_EQ(Display[sq].piece, empty) << sq;
    EXPECT_EQ(Display[Sq("e7")].color, black) << "colours are left as they are";
}

// The longest times the level dialogs take still fit the level field.
TEST_F(PanelTest, TheLongestLevelTimesFitTheirField) {
    // The two levels format the same time differently, as seconds per move and as minutes with two
    // decimals, so each text is measured in the field's own device context.
    for (LEVELTYPE level : {normal, fullgametime}) {
        Level = level;
        AverageTime = MAXAVERAGETIME;
        PrintCurLevel();
        std::string text = TInfo->Level->GetText();
        HDC dc = GetDC(TInfo->Level->HWindow());
        SIZE size{};
        GetTextExtentPoint(dc, text.c_str(), int(text.size()), &size);
        ReleaseDC(TInfo->Level->HWindow(), dc);
        EXPECT_LE(size.cx, TInfo->Level->Attr.W) << text;
    }
}
