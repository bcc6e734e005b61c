// Saved games: the 906-byte file, the round trip, and the files that are refused without
// touching the current game.
#include "tests/game/gamewindow.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "game/book.h"
#include "game/saverest.h"
#include "game/talk.h"

namespace {

using SavedGames = GameWindowTest;

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A game in the middle, with every saved value away from its default.
void SetUpAGame() {
    LoadFen("r3k2r/ppp2ppp/2n5/3qp3/8/2N2N2/PPP2PPP/R2QK2R b KQkq - 0 1");
    Turned = 1;
    MultiMove = 0;
    AutoPlay = 1;
    SingleStep = 1;
    Level = plysearch;
    MaxLevel = 7;
    AverageTime = 12.5;
    MoveNo = 37;
    ProgramColor = black;
    ChessClock.totaltime = 2.25;
    ChessTime[black].totaltime = 310.5;
    ChessTime[white].totaltime = 295.75;
    PieceValue[queen] = 2400;
    PieceValue[pawn] = 250;
}

// The pieces and colours of every square are those of the snapshot (the piece lists are
// rebuilt from the board by a load, in their own order).
bool SameBoard(const Snapshot& s) {
    for (int sq = 0; sq < BOARDSIZE; sq++)
        if (s.board[sq].piece != Board[sq].piece || s.board[sq].color != Board[sq].color)
            return false;
    return true;
}

// Every value a saved game holds, to compare before and after.
struct GameState {
    Snapshot position;
    COLORTYPE player = Player, opponent = Opponent, programcolor = ProgramColor;
    int16_t turned = Turned, multimove = MultiMove, autoplay = AutoPlay, singlestep = SingleStep;
    LEVELTYPE level = Level;
    uint8_t maxlevel = MaxLevel;
    double average = AverageTime, clock = ChessClock.totaltime;
    double times[2] = {ChessTime[white].totaltime, ChessTime[black].totaltime};
    int16_t moveno = MoveNo, depth = Depth;
    int16_t lost[2] = {LostCastling[white], LostCastling[black]};
    int16_t values[7];
    GameState() { std::copy(PieceValue, PieceValue + 7, values); }
    bool operator==(const GameState& o) const {
        return SameBoard(position) && o.player == player && o.opponent == opponent &&
               o.programcolor == programcolor && o.turned == turned && o.multimove == multimove &&
               o.autoplay == autoplay && o.singlestep == singlestep && o.level == level &&
               o.maxlevel == maxlevel && o.average == average && o.clock == clock &&
               o.times[0] == times[0] && o.times[1] == times[1] && o.moveno == moveno &&
               o.depth == depth && o.lost[0] == lost[0] && o.lost[1] == lost[1] &&
               std::equal(values, values + 7, o.values);
    }
};

void ResetValues() {
    std::copy(InitialPieceValue, InitialPieceValue + 7, PieceValue);
    Turned = MultiMove = AutoPlay = SingleStep = 0;
    Level = easygame;
    MaxLevel = 23;
    AverageTime = 5.0;
}

class SavedGame : public SavedGames {
protected:
    void TearDown() override {
        ResetValues();
        SavedGames::TearDown();
    }
};

TEST_F(SavedGame, SaveThenLoadRestoresTheGame) {
    ResetOpening(QUENDAL_BOOK_FILE);
    SetUpAGame();
    SaveGame(Path("game.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty());
    std::vector<uint8_t> bytes = ReadFile(Path("game.CHS"));
    ASSERT_EQ(bytes.size(), 906u);
    EXPECT_EQ(bytes[14], 4); // plysearch
    EXPECT_EQ(bytes[15], 0);
    EXPECT_EQ(bytes[24], 7); // MaxLevel
    EXPECT_EQ(bytes[25], 0);
    EXPECT_EQ(bytes[0], 1); // Black to move
    EXPECT_EQ(bytes[26], 37);
    uint8_t avg[8];
    double twelve = 12.5;
    std::memcpy(avg, &twelve, 8);
    EXPECT_TRUE(std::equal(avg, avg + 8, bytes.begin() + 16)) << "little-endian IEEE double";
    EXPECT_EQ(bytes[66 + 7 * 0x74], king) << "e8 in square order, 7 bytes a square";
    EXPECT_EQ(bytes[66 + 7 * 0x74 + 2], black);

    GameState saved;
    ResetValues();
    NewGame();
    ASSERT_FALSE(saved == GameState());
    RestoreGame(Path("game.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty()) << window->Errors.front();
    GameState loaded;
    EXPECT_TRUE(saved == loaded);
    EXPECT_EQ(AutoPlay, 1) << "a game saved in demo mode goes on in demo mode";
    EXPECT_EQ(Depth, -1);
    EXPECT_EQ(MovTab[-1].movpiece, empty);
    EXPECT_EQ(UseLib, 0) << "no book for a loaded game";
    EXPECT_EQ(Running, 0);
    EXPECT_EQ(Display[0x74].piece, king) << "the picture is rebuilt";
    EXPECT_EQ(TInfo->Level->GetText(), "Play-Depth = 7");
}

TEST_F(SavedGame, AFileFromTheStartingPositionStillGetsNoBook) {
    ResetOpening(QUENDAL_BOOK_FILE);
    NewGame();
    SaveGame(Path("start.CHS").c_str());
    NewGame();
    RestoreGame(Path("start.CHS").c_str());
    CalcLibNo();
    EXPECT_EQ(LibNo, 0);
}

// Saving in the middle of a move keeps the time of that move, and leaves the clock running.
TEST_F(SavedGame, ARunningClockIsSavedAsItStandsNow) {
    SetUpAGame(); // Black to move, 310.5 s on Black's clock
    FakeTimeOfDay::Set(23, 59, 50, 0);
    StartChessTime(black);
    FakeTimeOfDay::Set(0, 0, 20, 50);
    SaveGame(Path("running.CHS").c_str());
    EXPECT_EQ(Running, 1);
    EXPECT_EQ(ChessTime[black].totaltime, 310.5) << "the clock itself is not touched";
    NewGame();
    RestoreGame(Path("running.CHS").c_str());
    EXPECT_DOUBLE_EQ(ChessTime[black].totaltime, 310.5 + 30.5);
    EXPECT_EQ(ChessTime[white].totaltime, 295.75);
    EXPECT_EQ(Running, 0);
}

// A board cannot show a king or rook that went away and came back: the file keeps the
// castlings lost for good in a byte no square uses, and a file without them loads as before.
TEST_F(SavedGame, CastlingLostForGoodIsSavedWithTheGame) {
    const int at = 66 + 7 * 0x08 + 6; // the attacked byte of off-board square 0x08
    struct Case {
        const char* fen;
        std::vector<MOVETYPE> moves;
        int byte; // White's lost castlings, Black's shifted by 2
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", {}, lng | shrt << 2},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         {Move("e1", "f1", king), Move("h8", "h7", rook), Move("f1", "e1", king),
          Move("h7", "h8", rook)},
         (lng | shrt) | shrt << 2},
        {"r3k2r/8/8/8/8/8/8/4K2R w KQkq - 0 1", {}, lng},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        LoadFen(c.fen);
        for (MOVETYPE m : c.moves) {
            MovTab[0] = m;
            MakeMove(&MovTab[0]);
            StoreMoves();
        }
        SaveGame(Path("castling.CHS").c_str());
        std::vector<uint8_t> bytes = ReadFile(Path("castling.CHS"));
        ASSERT_EQ(bytes.size(), 906u);
        EXPECT_EQ(bytes[at], c.byte);
        NewGame();
        RestoreGame(Path("castling.CHS").c_str());
        EXPECT_EQ(CastlingGone(white), c.byte & 3);
        EXPECT_EQ(CastlingGone(black), c.byte >> 2);
        EXPECT_EQ(Board[0x08].attacked, 0);
        // The same game from a file that predates the byte: the board decides alone.
        bytes[at] = 0;
        WriteFile(Path("castling.CHS"), bytes);
        RestoreGame(Path("castling.CHS").c_str());
        EXPECT_EQ(CastlingGone(white), Board[0].piece == rook ? 0 : lng);
        EXPECT_EQ(CastlingGone(black), 0);
    }
    EXPECT_TRUE(window->Errors.empty());
}

// Puts a 16-bit value at an offset of the file.
std::function<void(std::vector<uint8_t>&)> Set16(int at, int value) {
    return [=](std::vector<uint8_t>& b) {
        b[at] = uint8_t(value & 0xFF);
        b[at + 1] = uint8_t((value >> 8) & 0xFF);
    };
}
std::function<void(std::vector<uint8_t>&)> SetDouble(int at, double value) {
    return [=](std::vector<uint8_t>& b) { std::memcpy(&b[at], &value, 8); };
}
int SquareAt(const char* square) {
    return 66 + 7 * Sq(square);
}

TEST_F(SavedGame, BadFilesAreRefusedAndTheGameStaysAsItWas) {
    SetUpAGame();
    SaveGame(Path("good.CHS").c_str());
    const std::vector<uint8_t> good = ReadFile(Path("good.CHS"));
    ASSERT_EQ(good.size(), 906u);
    double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"one byte long", [](auto& b) { b.push_back(0); }},
        {"side to move 2", Set16(0, 2)},
        {"both sides black", Set16(2, 1)},
        {"program colour 5", Set16(4, 5)},
        {"turned 2", Set16(6, 2)},
        {"two-player -1", Set16(8, -1)},
        {"demo 7", Set16(10, 7)},
        {"single step 2", Set16(12, 2)},
        {"level 7", Set16(14, 7)},
        {"level -1", Set16(14, -1)},
        {"depth limit 0", Set16(24, 0)},
        {"depth limit 24", Set16(24, 24)},
        {"move number negative", Set16(26, -2)},
        {"move number past the longest game", Set16(26, 11899)},
        {"move number 32767", Set16(26, 32767)},
        {"time not a number", [=](auto& b) { std::memcpy(&b[44], &nan, 8); }},
        {"level time negative", SetDouble(16, -5)},
        {"level time zero", SetDouble(16, 0)},
        {"level time beyond the dialogs", SetDouble(16, 100000)},
        {"level time 1e308", SetDouble(16, 1e308)},
        {"level time infinite", SetDouble(16, HUGE_VAL)},
        {"search clock negative", SetDouble(28, -1)},
        {"black clock 1e308", SetDouble(36, 1e308)},
        {"white clock infinite", SetDouble(44, HUGE_VAL)},
        {"piece kind 7", Set16(SquareAt("a4"), 7)},
        {"colour 2", Set16(SquareAt("a4") + 2, 2)},
        {"piece off the board", Set16(66 + 7 * 0x08, pawn)},
        {"no white king", Set16(SquareAt("e1"), queen)},
        {"two black kings",
         [](auto& b) { Set16(SquareAt("a4"), king)(b), Set16(SquareAt("a4") + 2, black)(b); }},
        {"the side that has just moved is in check",
         [](auto& b) { Set16(SquareAt("e2"), rook)(b), Set16(SquareAt("e2") + 2, black)(b); }},
        {"the empty piece has a value", Set16(52, 16)},
        {"queen value above the king's", Set16(52 + 2 * queen, 4097)},
        {"pawn value negative", Set16(52 + 2 * pawn, -16)},
        {"17 white pieces",
         [](auto& b) {
             for (const char* sq : {"a4", "b4", "c4", "d4", "e4", "f4", "g4"})
                 Set16(SquareAt(sq), knight)(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        WriteFile(Path("bad.CHS"), bytes);
        SetUpAGame();
        MovTab[-1] = Move("d8", "d5", queen);
        InitDisplay();
        GameState before;
        MOVETYPE last = MovTab[-1];
        window->Errors.clear();
        RestoreGame(Path("bad.CHS").c_str());
        ASSERT_EQ(window->Errors.size(), 1u);
        EXPECT_EQ(window->Errors[0].rfind("Game not loaded: ", 0), 0u) << window->Errors[0];
        EXPECT_TRUE(before == GameState());
        EXPECT_TRUE(before.position.SameBoardAndLists()) << "piece lists untouched";
        EXPECT_TRUE(EqMove(MovTab[-1], last)) << "the record is kept";
    }
    // The unspoilt file is fine, so each refusal above was for its one change.
    window->Errors.clear();
    WriteFile(Path("bad.CHS"), good);
    RestoreGame(Path("bad.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty());
}

// The check test above looks at the side that has just moved, not the side to move.
TEST_F(SavedGame, ASideToMoveInCheckIsLoaded) {
    LoadFen("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
    SaveGame(Path("check.CHS").c_str());
    NewGame();
    RestoreGame(Path("check.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty()) << window->Errors.front();
    EXPECT_EQ(Board[Sq("e2")].piece, rook);
    EXPECT_EQ(Player, black);
}

TEST_F(SavedGame, MissingNamesAndFilesAreReported) {
    SetUpAGame();
    GameState before;
    struct Case {
        std::string name;
        const char* error;
    };
    for (const Case& c :
         {Case{"", "Game not loaded"}, Case{Path("absent.CHS"), "File not found"}}) {
        window->Errors.clear();
        RestoreGame(c.name.c_str());
        ASSERT_EQ(window->Errors.size(), 1u);
        EXPECT_EQ(window->Errors[0], c.error);
        EXPECT_TRUE(before == GameState());
    }
    window->Errors.clear();
    SaveGame("");
    EXPECT_TRUE(window->Errors.empty() && boxes.empty()) << "an empty name saves nothing";
}

TEST_F(SavedGame, AFailedSaveIsReportedAndLeavesTheOldFile) {
    SetUpAGame();
    SaveGame(Path("kept.CHS").c_str());
    const std::vector<uint8_t> old = ReadFile(Path("kept.CHS"));
    MoveNo = 99;

    // The directory does not exist: the file cannot be created.
    std::string nowhere = Path("no-such-dir/game.CHS");
    SaveGame(nowhere.c_str());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open " + nowhere + " for writing");
    EXPECT_EQ(boxes[0].caption, "Quendal");
    EXPECT_EQ(boxes[0].owner, hWndMain);
    ASSERT_EQ(window->Errors.size(), 1u);
    EXPECT_EQ(window->Errors[0], "Error during Save");

    // The name is taken by a directory: everything is written but cannot be put there.
    std::filesystem::create_directory(Path("taken.CHS"));
    window->Errors.clear();
    SaveGame(Path("taken.CHS").c_str());
    ASSERT_EQ(window->Errors.size(), 1u);
    EXPECT_EQ(window->Errors[0], "Error during Save");

    // A directory that cannot be written: the old file stays exactly as it was.
    if (geteuid() != 0) {
        chmod(scratch.c_str(), 0555);
        window->Errors.clear();
        SaveGame(Path("kept.CHS").c_str());
        chmod(scratch.c_str(), 0755);
        EXPECT_EQ(window->Errors.size(), 1u);
        EXPECT_EQ(ReadFile(Path("kept.CHS")), old);
    }
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(scratch)) files += !entry.is_directory();
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// A save goes through a link to its target; a file that may not be replaced (read-only,
// or no plain file) is refused with both messages and left as it was.
TEST_F(SavedGame, SavingWritesThroughALinkAndRefusesWhatItMayNotReplace) {
    SetUpAGame();
    std::filesystem::create_directory(Path("real"));
    std::filesystem::create_symlink("real/target.CHS", Path("linked.CHS"));
    SaveGame(Path("linked.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(Path("linked.CHS")));
    EXPECT_EQ(ReadFile(Path("real/target.CHS")).size(), 906u);

    std::vector<std::string> refused = {Path("fifo.CHS")};
    ASSERT_EQ(mkfifo(refused[0].c_str(), 0600), 0);
    if (geteuid() != 0) { // root may write any file
        WriteFile(Path("readonly.CHS"), {1, 2, 3});
        chmod(Path("readonly.CHS").c_str(), 0444);
        refused.push_back(Path("readonly.CHS"));
    }
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        boxes.clear();
        window->Errors.clear();
        SaveGame(name.c_str());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Cannot open " + name + " for writing");
        EXPECT_EQ(window->Errors, std::vector<std::string>{"Error during Save"});
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo.CHS")));
    if (refused.size() > 1) {
        EXPECT_EQ(ReadFile(Path("readonly.CHS")), (std::vector<uint8_t>{1, 2, 3}));
    }
}

// The largest values a game can have still load.
TEST_F(SavedGame, TheLimitsThemselvesLoad) {
    SetUpAGame();
    MoveNo = 11898;
    AverageTime = 99999;
    ChessTime[white].totaltime = 1e9;
    GameState saved;
    SaveGame(Path("limits.CHS").c_str());
    NewGame();
    RestoreGame(Path("limits.CHS").c_str());
    EXPECT_TRUE(window->Errors.empty()) << window->Errors.front();
    EXPECT_TRUE(saved == GameState());
}

// The temporary file must not need a longer name than the file itself.
TEST_F(SavedGame, ANameAsLongAsTheFileSystemTakesIsSaved) {
    SetUpAGame();
    std::string name = Path((std::string(251, 'g') + ".CHS").c_str());
    SaveGame(name.c_str());
    EXPECT_TRUE(window->Errors.empty());
    EXPECT_EQ(ReadFile(name).size(), 906u);
}

} // namespace
