// The status texts: move notation, move lines, level names, node counts, the best line,
// messages, warnings and the error report, read back from the panel's fields.
#include "tests/display/displaytest.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

using TextTest = DisplayTest;

namespace {

// Checks the text formatting of the status functions by calling them with table values and reading
// the strings back from the panel's fields; MoveStr alone is checked through its return value. The
// functions take part of their input from globals such as Level, AverageTime, MultiMove and
// ShowBestLine, and several leave their text in the shared buffer buf, which some tests inspect
// too. The fixture's counters for beeps and its list of message boxes show which channel a message
// took. Tests that switch sound, the best line, the locale or the panel pointer put them back
// before they end.
std::string Text(const TStatic* field) {
    return field->GetText();
}

} // namespace

TEST_F(TextTest, MoveNotation) {
    // Each text is six characters long, castling and the empty move being filled up with blanks,
    // so that columns line up. The last argument of Move marks a special move: with a king it
    // means castling, with a pawn en passant, and with another piece a promotion, where the piece
    // named is the new one.
    struct Case {
        const char* what;
        MOVETYPE move;
        const char* text;
    } cases[] = {
        {"empty move", ZeroMove, "      "},
        {"pawn push", Move("e2", "e4", pawn), "Pe2-e4"},
        {"knight", Move("g1", "f3", knight), "Ng1-f3"},
        {"pawn capture", Move("d4", "e5", pawn, pawn), "Pd4xe5"},
        {"queen takes queen", Move("d1", "d8", queen, queen), "Qd1xd8"},
        {"white short castling", Move("e1", "g1", king, empty, 1), "O-O   "},
        {"black short castling", Move("e8", "g8", king, empty, 1), "O-O   "},
        {"white long castling", Move("e1", "c1", king, empty, 1), "O-O-O "},
        {"black long castling", Move("e8", "c8", king, empty, 1), "O-O-O "},
        {"a king step is no castling", Move("e1", "f1", king), "Ke1-f1"},
        {"en passant shows no capture", Move("e5", "d6", pawn, empty, 1), "Pe5-d6"},
        {"promotion", Move("e7", "e8", queen, empty, 1), "Qe7-e8"},
        {"promotion with capture", Move("e7", "d8", queen, rook, 1), "Qe7xd8"},
        {"under-promotion in the corner", Move("b7", "a8", knight, rook, 1), "Nb7xa8"},
        {"corner to corner", Move("h8", "a1", bishop, knight), "Bh8xa1"},
    };
    for (const Case& c : cases) {
        const char* text = MoveStr(&c.move);
        EXPECT_STREQ(text, c.text) << c.what;
        EXPECT_EQ(std::strlen(text), 6u) << c.what;
    }
}

TEST_F(TextTest, MoveLines) {
    // The number counts half moves from 0 and is shown as moveno / 2 + 1: 0 and 1 give 001, 199
    // gives 100, 1997 gives 999. Minutes have at least two digits and grow to three for 6000
    // seconds.
    struct Case {
        int moveno;
        COLORTYPE color;
        MOVETYPE move;
        double time;
        const char* line;
    } cases[] = {
        {0, white, Move("e2", "e4", pawn), 65.3, "01:05.3 001. Pe2-e4"},
        {1, black, Move("c7", "c5", pawn), 0, "00:00.0 001. Pc7-c5"},
        {2, white, Move("g1", "f3", knight), 600, "10:00.0 002. Ng1-f3"},
        {3, black, Move("d7", "d6", pawn), 9.04, "00:09.0 002. Pd7-d6"},
        // Seconds that round up to the next minute carry into the minutes.
        {4, white, Move("d2", "d4", pawn), 119.97, "02:00.0 003. Pd2-d4"},
        {199, black, Move("e8", "g8", king, empty, 1), 6000, "100:00.0 100. O-O   "},
        {1997, white, ZeroMove, 59.5, "00:59.5 999.       "},
    };
    for (const Case& c : cases) {
        // Both fields get a marker first, so a line written to the wrong side shows up. The colour
        // argument picks the field, not the parity of the number: 1997 is odd but is printed for
        // White.
        TInfo->WhiteInfo->SetText("untouched");
        TInfo->BlackInfo->SetText("untouched");
        PrintMove(c.moveno, c.color, c.move, c.time);
        const TStatic* shown = c.color == white ? TInfo->WhiteInfo : TInfo->BlackInfo;
        const TStatic* other = c.color == white ? TInfo->BlackInfo : TInfo->WhiteInfo;
        EXPECT_EQ(Text(shown), c.line) << c.time;
        EXPECT_EQ(Text(other), "untouched") << c.time;
    }
}

TEST_F(TextTest, LevelNames) {
    struct Case {
        LEVELTYPE level;
        double averageTime;
        int maxLevel;
        const char* text;
    } cases[] = {
        {normal, 5, 0, "5 sec / move"},
        {normal, 15.4, 0, "15 sec / move"},
        {fullgametime, 60, 0, "60.00 min / game"},
        {fullgametime, 2.5, 0, "2.50 min / game"},
        {easygame, 5, 0, "Easy"},
        {infinite, 5, 0, "Infinte"},
        {plysearch, 5, 6, "Play-Depth = 6"},
        {plysearch, 5, 23, "Play-Depth = 23"},
        {matesearch, 5, 0, "MateSearch"},
        {matching, 5, 0, "Match users time"},
    };
    // With MultiMove set, the level does not matter and the same text appears for every row. The
    // inner loop sets all three inputs each time, so no row depends on the one before.
    for (int multiMove : {0, 1}) {
        MultiMove = int16_t(multiMove);
        for (const Case& c : cases) {
            Level = c.level;
            AverageTime = c.averageTime;
            MaxLevel = uint8_t(c.maxLevel);
            PrintCurLevel();
            EXPECT_EQ(Text(TInfo->Level), multiMove ? "Two Player" : c.text)
                << "level " << c.level << " multimove " << multiMove;
        }
    }
    MultiMove = 0;
}

TEST_F(TextTest, NodeCountAndSpeed) {
    // The count is nodebase * 32767 + nodeoffset: 3 * 32767 + 1234 = 99535, and over 2.0 seconds
    // that is 49767.5. It is padded to seven places plus a blank, and larger numbers simply run
    // longer. A time of 0 allows no division, so the speed is not written.
    struct Case {
        NODEVAL nodes;
        double time;
        const char* count;
        const char* speed; // null: the speed field keeps what it showed
    } cases[] = {
        {{0, 0}, 0, "      0 ", nullptr},
        {{0, 1234}, 0, "   1234 ", nullptr},
        {{3, 1234}, 2.0, "  99535 ", "49767.5"},
        {{0, 10}, 4.0, "     10 ", "    2.5"},
        {{30, 0}, 0.5, " 983010 ", "1966020.0"},
        {{131072, 0}, 2.0, "4294836224 ", "2147418112.0"},
        // The count is taken in 32 bits: 131077 x 32767 is 2^32 + 32763.
        {{131077, 0}, 1.0, "  32763 ", "32763.0"},
    };
    for (const Case& c : cases) {
        // The marker tells a field that was left alone from one that was rewritten with the same
        // text.
        TInfo->Seconds->SetText("old speed");
        PrintNodes(c.nodes, c.time);
        EXPECT_EQ(Text(TInfo->Nodes), c.count) << c.nodes.nodebase << " " << c.nodes.nodeoffset;
        EXPECT_EQ(Text(TInfo->Seconds), c.speed ? c.speed : "old speed") << c.count;
    }
}

TEST_F(TextTest, BestLine) {
    const MOVETYPE nine[] = {
        Move("e2", "e4", pawn),           Move("e7", "e5", pawn),
        Move("g1", "f3", knight),         Move("b8", "c6", knight),
        Move("f1", "b5", bishop),         Move("a7", "a6", pawn),
        Move("b5", "c6", bishop, knight), Move("d7", "c6", pawn, bishop),
        Move("e1", "g1", king, empty, 1), ZeroMove,
    };
    // The move after ZeroMove is there to show that reading ends at the first empty move and does
    // not just skip it.
    const MOVETYPE two[] = {Move("e1", "c1", king, empty, 1), Move("d7", "d5", pawn), ZeroMove,
                            Move("a2", "a4", pawn)};
    // The value is evalu / 256 with two decimals in seven places: 40 gives 0.16, 256 * 12 + 64
    // gives 12.25, and -32000 gives -125.00, which just fills the width.
    struct Case {
        const char* what;
        const MOVETYPE* line;
        int evalu;
        const char* text;
        const char* value;
    } cases[] = {
        {"at most seven moves", nine, 40, "Pe2-e4 Pe7-e5 Ng1-f3 Nb8-c6 Bf1-b5 Pa7-a6 Bb5xc6 ",
         "   0.16"},
        {"stops at the first empty move", two, -128, "O-O-O  Pd7-d5 ", "  -0.50"},
        {"an empty line", &ZeroMove, 256 * 12 + 64, "", "  12.25"},
        {"mate scores keep their width", two, -32000, "O-O-O  Pd7-d5 ", "-125.00"},
    };
    for (const Case& c : cases) {
        PrintBestMove(c.line, c.evalu);
        EXPECT_EQ(Text(TInfo->BestLine), c.text) << c.what;
        EXPECT_EQ(Text(TInfo->Value), c.value) << c.what;
    }

    // Hidden: neither field changes, and buf is left empty.
    ShowBestLine = 0;
    // The scratch text makes the empty buf afterwards a result of the call. The fields must still
    // hold the last row of the table, although 512 would have shown as 2.00.
    std::strcpy(buf, "scratch");
    PrintBestMove(nine, 512);
    EXPECT_EQ(Text(TInfo->BestLine), "O-O-O  Pd7-d5 ");
    EXPECT_EQ(Text(TInfo->Value), "-125.00");
    EXPECT_STREQ(buf, "");
    ShowBestLine = 1;

    // Only the moves are cleared; the value stays.
    ClearBestLine();
    EXPECT_EQ(Text(TInfo->BestLine), "");
    EXPECT_EQ(Text(TInfo->Value), "-125.00");
}

TEST_F(TextTest, NumbersKeepTheirPointInAnyLocale) {
    // A locale with a decimal comma: the one the build made, else one the machine has.
    // (C.UTF-8 always exists but uses a point, which shows nothing.)
    const char* comma = nullptr;
    const char* locpath = std::getenv("LOCPATH");
    // A copy is needed, because the setenv below may invalidate the pointer that getenv returned.
    const std::string oldLocpath = locpath ? locpath : "";
    setenv("LOCPATH", QUENDAL_TEST_LOCPATH, 1);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    // The environment is put back before the skip below can leave the test. If no name was
    // accepted, the locale is still the old one, as a failed setlocale changes nothing.
    if (locpath)
        setenv("LOCPATH", oldLocpath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma";
    // Shows that the C library really prints a comma at this moment; otherwise the checks below
    // would pass without testing anything.
    char sample[8];
    std::snprintf(sample, sizeof sample, "%.1f", 1.5);
    PrintMove(0, white, Move("e2", "e4", pawn), 65.3);
    PrintBestMove(&ZeroMove, -128);
    PrintNodes(NODEVAL{0, 15}, 2);
    Level = fullgametime;
    AverageTime = 2.5;
    PrintCurLevel();
    // The locale belongs to the whole process, so it is reset before the ASSERT, which would
    // return early on failure. The fields keep the strings formatted under the comma locale.
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_STREQ(sample, "1,5") << comma << " has a decimal comma";
    EXPECT_EQ(Text(TInfo->WhiteInfo), "01:05.3 001. Pe2-e4") << comma;
    EXPECT_EQ(Text(TInfo->Value), "  -0.50") << comma;
    EXPECT_EQ(Text(TInfo->Seconds), "    7.5") << comma;
    EXPECT_EQ(Text(TInfo->Level), "2.50 min / game") << comma;
}

TEST_F(TextTest, MessagesAndSideToMove) {
    ColorToPlay(black);
    EXPECT_EQ(Text(TInfo->Color), "Black");
    ColorToPlay(white);
    EXPECT_EQ(Text(TInfo->Color), "White");

    Message("CHECK");
    EXPECT_EQ(Text(TInfo->Message), "CHECK");
    OpeningLibMsg();
    EXPECT_EQ(Text(TInfo->Message), "Using opening library");
    ClearMessage();
    EXPECT_EQ(Text(TInfo->Message), "");
    EXPECT_EQ(beeps, 0) << "messages are silent";
}

TEST_F(TextTest, WarningsBeepWhenSoundIsOn) {
    for (int sound : {1, 0}) {
        SoundOn = int16_t(sound);
        // Cleared in each round, so the count equals the flag: one beep with sound on, none with
        // it off.
        beeps = 0;
        Warning("ILLEGAL MOVE ");
        EXPECT_EQ(Text(TInfo->Message), "ILLEGAL MOVE ");
        EXPECT_EQ(beeps, sound);
        EXPECT_TRUE(boxes.empty()) << "a warning is no dialog";
    }
    SoundOn = 1;
}

TEST_F(TextTest, ErrorsGoToTheMainWindowsDialog) {
    for (int sound : {1, 0}) {
        SoundOn = int16_t(sound);
        beeps = 0;
        boxes.clear();
        Error("Cannot open file");
        EXPECT_EQ(beeps, sound);
        // An ASSERT, since the next line reads the first entry.
        ASSERT_EQ(boxes.size(), 1u) << "returns only after the dialog";
        EXPECT_EQ(boxes[0], "Quendal: Cannot open file");
        EXPECT_STREQ(buf, "Cannot open file");
        EXPECT_EQ(Text(TInfo->Message), "") << "an error is not a message line";
    }
    SoundOn = 1;

    // A message formatted in buf itself, and one too long for it.
    boxes.clear();
    std::snprintf(buf, BUFSIZE, "Error %d", 42);
    Error(buf);
    // 400 characters do not fit, so the box shows the first BUFSIZE - 1 and the end mark takes the
    // last place.
    const std::string tooLong(400, 'x');
    Error(tooLong.c_str());
    std::snprintf(buf, BUFSIZE, "File: cannot read");
    // The argument starts behind the six characters of "File: ", so source and target overlap in
    // the same buffer and the text has to move to the front undamaged.
    Error(buf + 6);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Quendal: Error 42");
    EXPECT_EQ(boxes[1], "Quendal: " + std::string(BUFSIZE - 1, 'x'));
    EXPECT_EQ(boxes[2], "Quendal: cannot read") << "a message inside buf itself";
}

TEST_F(TextTest, StatusOperationsWithoutAPanelDoNothing) {
    // The window-free parts of the program may print before any panel exists.
    TInfoWindow* panel = TInfo;
    // The window itself stays alive and only the pointer is hidden. It must be restored before the
    // test ends, so there are no ASSERTs in between.
    TInfo = nullptr;
    AverageTime = 5;
    PrintMove(0, white, Move("e2", "e4", pawn), 1);
    PrintBestMove(&ZeroMove, 0);
    PrintNodes(NODEVAL{0, 1}, 1);
    PrintCurLevel();
    ColorToPlay(black);
    Message("x");
    PrintClock("00:01");
    PrintDepth("1");
    ClearInfoWindow();
    TInfo = panel;
    // The message sent while the pointer was null must not have reached the real panel.
    EXPECT_EQ(Text(TInfo->Message), "");
    EXPECT_STREQ(buf, "5 sec / move") << "the level text is still formatted";
}
