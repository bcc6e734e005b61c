// The game's score, FEN and SAN, and PGN export and import.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/movgen.h"
#include "engine/random.h"
#include "engine/search.h"
#include "game/pgn.h"
#include "game/position.h"
#include "game/san.h"
#include "game/score.h"
#include "game/small.h"
#include "tests/engine/helpers.h"
#include "tools/mkbook/bookgame.h"

namespace {

// A new game from the initial position, as the window-free parts see it.
void NewScoredGame() {
    BookGameStart();
    ScoreStart();
}

// A position from FEN as a new score: what a pasted position becomes.
void ScoredPosition(const std::string& fen) {
    POSITION pos;
    std::string error;
    ASSERT_TRUE(ParseFen(fen, pos, &error)) << fen << ": " << error;
    ASSERT_EQ(PositionRefusal(pos), nullptr) << fen;
    PutPosition(pos);
    ScoreStartAt(pos);
}

MOVETYPE Found(const std::string& text) {
    MOVETYPE move = ZeroMove;
    EXPECT_EQ(ReadMoveText(text, move), MOVEFOUND) << text;
    return move;
}

// A move of the game as move entry plays it, with its kind in the score.
void Play(const std::string& text, SCOREKIND kind = USERMOVE, MAXTYPE value = 0, int depth = 0) {
    MOVETYPE move = Found(text);
    ASSERT_NE(move.movpiece, empty) << text;
    ScorePlayed(move, kind, value, int16_t(depth));
    PlayRecordMove(move);
}

void PlayAll(std::initializer_list<const char*> moves) {
    for (const char* m : moves) Play(m);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The movetext of an export: everything after the blank line.
std::string Movetext(const std::string& pgn) {
    size_t blank = pgn.find("\n\n");
    return blank == std::string::npos ? "" : pgn.substr(blank + 2);
}

std::string Imported(const std::string& text) {
    PGNERROR error;
    EXPECT_TRUE(ReadPgn(text, &error)) << error.reason << " / " << error.detail;
    return ScoreFen();
}

// ---------------------------------------------------------------------------------------
// SAN.
// ---------------------------------------------------------------------------------------
struct SanCase {
    const char* fen;
    const char* from;
    const char* to;
    PIECETYPE promotion; // empty: not a promotion
    const char* san;
};

TEST(San, WritesEveryKindOfMove) {
    const SanCase cases[] = {
        // Two knights reach d2: the file tells them apart.
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1", "d2", empty, "Nbd2"},
        // Two rooks on one file: the rank does.
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1", "a3", empty, "R1a3"},
        // Three queens: file and rank are both needed for one, the rank for another.
        {"8/k7/8/8/7Q/8/8/K3Q2Q w - - 0 1", "h1", "e4", empty, "Qh1e4"},
        {"8/k7/8/8/7Q/8/8/K3Q2Q w - - 0 1", "h4", "e4", empty, "Q4e4"},
        // A pinned knight cannot go there, so the other needs no origin.
        {"4k3/8/8/8/8/2N5/8/4K1Nr w - - 0 1", "c3", "e2", empty, "Ne2"},
        {"4k3/8/8/8/8/2N5/8/4K1N1 w - - 0 1", "c3", "e2", empty, "Nce2"},
        {"k7/3P4/8/8/8/8/8/4K3 w - - 0 1", "d7", "d8", queen, "d8=Q+"},
        {"k1r5/3P4/8/8/8/8/8/4K3 w - - 0 1", "d7", "c8", knight, "dxc8=N"},
        {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2", "a1", rook, "a1=R+"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1", empty, "O-O"},
        {"r3k2r/8/8/8/8/8/8/R2K3R b kq - 0 1", "e8", "c8", empty, "O-O-O+"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", empty, "exd6"},
        {"rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 2", "d4", "e5", empty, "dxe5"},
        {"rnbqkbnr/ppppp2p/5p2/6p1/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3", "d1", "h5", empty,
         "Qh5#"},
        {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", empty, "Ra8#"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", empty, "Ra8+"},
        {"4k3/8/8/8/8/5n2/3R4/K7 b - - 0 1", "f3", "d2", empty, "Nxd2"},
    };
    for (const SanCase& c : cases) {
        ScoredPosition(c.fen);
        MOVETYPE list[MAXMOVES + 1], move = ZeroMove;
        int n = LegalMoveList(list);
        for (int i = 1; i <= n; i++) {
            const MOVETYPE& m = list[i];
            bool promotes = m.spe && m.movpiece != king && m.movpiece != pawn;
            if (m.old == Sq(c.from) && m.new1 == Sq(c.to) &&
                (c.promotion == empty ? !promotes : m.movpiece == c.promotion))
                move = m;
        }
        ASSERT_NE(move.movpiece, empty) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(SanText(move), c.san) << c.fen;
    }
}

struct ReadCase {
    const char* fen;
    const char* text;
    MOVEREADING reading;
    const char* from; // the move found
    const char* to;
};

TEST(San, ReadsTheFormsOtherProgramsWrite) {
    const char* knights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
    const char* pawn7 = "k7/3P4/8/8/8/8/8/4K3 w - - 0 1";
    const char* castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const ReadCase cases[] = {
        {StartFen, "e4", MOVEFOUND, "e2", "e4"},
        {StartFen, "e2e4", MOVEFOUND, "e2", "e4"},
        {StartFen, "e2-e4", MOVEFOUND, "e2", "e4"},
        {StartFen, "Pe2-e4", MOVEFOUND, "e2", "e4"},
        {StartFen, "Ng1-f3", MOVEFOUND, "g1", "f3"},
        {StartFen, "g1f3", MOVEFOUND, "g1", "f3"},
        {StartFen, "Nf3!?", MOVEFOUND, "g1", "f3"},
        {StartFen, "e5", NOSUCHMOVE, "", ""},
        {StartFen, "Ke2", NOSUCHMOVE, "", ""},
        {StartFen, "Nf3x", NOSUCHMOVE, "", ""},
        {StartFen, "", NOSUCHMOVE, "", ""},
        {StartFen, "--", NOSUCHMOVE, "", ""},
        {knights, "Nd2", AMBIGUOUSMOVE, "", ""},
        {knights, "Nbd2", MOVEFOUND, "b1", "d2"},
        {knights, "N1d2", AMBIGUOUSMOVE, "", ""},
        {knights, "Nfd2+", MOVEFOUND, "f1", "d2"},
        {pawn7, "d8=Q", MOVEFOUND, "d7", "d8"},
        {pawn7, "d7d8q", MOVEFOUND, "d7", "d8"},
        {pawn7, "d8N", MOVEFOUND, "d7", "d8"},
        {pawn7, "d8", AMBIGUOUSMOVE, "", ""},
        {pawn7, "d8=K", NOSUCHMOVE, "", ""},
        {castle, "O-O", MOVEFOUND, "e1", "g1"},
        {castle, "0-0-0", MOVEFOUND, "e1", "c1"},
        {castle, "e1g1", MOVEFOUND, "e1", "g1"},
        {castle, "O-O-O+", MOVEFOUND, "e1", "c1"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6e.p.", MOVEFOUND, "e5", "d6"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "exd6", NOSUCHMOVE, "", ""},
    };
    for (const ReadCase& c : cases) {
        ScoredPosition(c.fen);
        MOVETYPE move = ZeroMove;
        EXPECT_EQ(ReadMoveText(c.text, move), c.reading) << c.fen << " " << c.text;
        if (c.reading == MOVEFOUND) {
            EXPECT_EQ(move.old, Sq(c.from)) << c.text;
            EXPECT_EQ(move.new1, Sq(c.to)) << c.text;
        }
    }
    ScoredPosition(pawn7);
    EXPECT_EQ(Found("d8N").movpiece, knight);
}

// ---------------------------------------------------------------------------------------
// FEN.
// ---------------------------------------------------------------------------------------
TEST(Fen, RefusesMalformedTextWithAReason) {
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 100000",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
        "4k2P/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/p3K3 b - - 0 1",
    };
    for (const char* fen : bad) {
        POSITION pos;
        std::string error;
        EXPECT_FALSE(ParseFen(fen, pos, &error)) << fen;
        EXPECT_EQ(error.rfind("FEN: ", 0), 0u) << fen << ": " << error;
    }
}

TEST(Fen, RefusesWhatArrangeModeRefuses) {
    struct {
        const char* fen;
        const char* refusal;
    } cases[] = {
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", "Wrong number of pieces"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "Wrong number of pieces"},
        {"3qk3/8/8/8/8/8/PPPPPPPP/NNBQKBNN w - - 0 1", nullptr},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "Illegal King position"},
        {"4k3/4R3/8/8/8/8/8/4K3 b - - 0 1", nullptr},
    };
    for (auto& c : cases) {
        POSITION pos;
        ASSERT_TRUE(ParseFen(c.fen, pos, nullptr)) << c.fen;
        const char* refusal = PositionRefusal(pos);
        EXPECT_STREQ(refusal ? refusal : "", c.refusal ? c.refusal : "") << c.fen;
    }
    // Seventeen white pieces.
    POSITION pos;
    ASSERT_TRUE(ParseFen("4k3/8/8/8/8/P7/PPPPPPPP/RNBQKBNR w - - 0 1", pos, nullptr));
    EXPECT_STREQ(PositionRefusal(pos), "Wrong number of pieces");
}

TEST(Fen, OfTheGameFollowsTheRulesAndTheScore) {
    NewScoredGame();
    EXPECT_EQ(ScoreFen(), StartFen);
    Play("e4");
    EXPECT_EQ(ScoreFen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    PlayAll({"e5", "Nf3", "Nc6", "Ke2"});
    EXPECT_EQ(ScoreFen(), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPPKPPP/RNBQ1B1R b kq - 3 3");
    // Back home, the king has still lost both castlings; a rook that left and came back
    // has lost its side's.
    PlayAll({"Rb8", "Ke1", "Ra8"});
    EXPECT_EQ(ScoreFen(), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w k - 6 5");
    // A capture starts the halfmove clock again.
    PlayAll({"Nxe5", "Nxe5"});
    EXPECT_EQ(ScoreFen(), "r1bqkbnr/pppp1ppp/8/4n3/4P3/8/PPPP1PPP/RNBQKB1R w k - 0 6");
}

TEST(Fen, ReadBackGivesTheSameFen) {
    const char* fens[] = {
        StartFen,
        "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 40",
        "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 7",
        "8/8/8/8/8/8/8/K6k b - - 99 5949",
    };
    for (const char* fen : fens) {
        ScoredPosition(fen);
        EXPECT_EQ(ScoreFen(), fen);
    }
    // Rights that king and rook at home cannot carry are dropped; move number 0 reads as 1.
    ScoredPosition("4k3/8/8/8/8/8/8/R3K3 w KQkq - 0 0");
    EXPECT_EQ(ScoreFen(), "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
}

TEST(Fen, APastedPositionKeepsItsCastlingRightsAndEnPassant) {
    // Without rights, king and rook at home may not castle; with the e.p. square, the
    // pawn may take.
    ScoredPosition("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
    MOVETYPE move;
    EXPECT_EQ(ReadMoveText("O-O", move), MOVEFOUND);
    EXPECT_EQ(ReadMoveText("O-O-O", move), NOSUCHMOVE);
    ScoredPosition("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_EQ(ReadMoveText("exd6", move), MOVEFOUND);
    // None of the entries that carry them is a move of the game.
    EXPECT_EQ(Score.played, 0u);
}

// ---------------------------------------------------------------------------------------
// The score beside the record.
// ---------------------------------------------------------------------------------------
TEST(GameScore, UndoKeepsTheTailForRedoAndANewMoveDropsIt) {
    NewScoredGame();
    PlayAll({"e4", "e5", "Nf3"});
    ScoreUndo();
    ScoreUndo();
    EXPECT_EQ(Score.played, 1u);
    EXPECT_EQ(Score.moves.size(), 3u);
    ScoreRedo(Score.moves[1].move);
    EXPECT_EQ(Score.played, 2u);
    EXPECT_EQ(Score.moves.size(), 3u);
    // Another move than the tail's head replaces the tail.
    ScoreUndo();
    ScoreRedo(Move("d7", "d5", pawn));
    EXPECT_EQ(Score.played, 2u);
    EXPECT_EQ(Score.moves.size(), 2u);
    EXPECT_EQ(Score.moves[1].move.new1, Sq("d5"));
    // The record realigned after an undo drops the tail too.
    ScoreUndo();
    Depth = -2;
    AdjustMoves();
    EXPECT_EQ(Score.moves.size(), 1u);
}

TEST(GameScore, ALongGameIsKeptWholeWhileTheRecordKeepsTheLast103Plies) {
    NewScoredGame();
    // Knights out and back: 320 plies.
    for (int i = 0; i < 40; i++) PlayAll({"Nf3", "Nf6", "Ng1", "Ng8"});
    EXPECT_EQ(Score.played, 160u);
    for (int i = 0; i < 40; i++) PlayAll({"Nc3", "Nc6", "Nb1", "Nb8"});
    EXPECT_EQ(Score.played, 320u);
    EXPECT_EQ(MovTab[MOVTABFIRST].movpiece, empty);
    EXPECT_EQ(ScoreSan().size(), 320u);
    // The castling rights were never lost, and the halfmove clock counts every ply.
    EXPECT_EQ(ScoreFen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 320 161");
}

// ---------------------------------------------------------------------------------------
// Export.
// ---------------------------------------------------------------------------------------
PGNTAGS Tags() {
    PGNTAGS tags;
    tags.site = "host";
    tags.date = "2026.12.30";
    tags.white = "anna";
    tags.black = "Quendal";
    return tags;
}

TEST(PgnExport, WritesTheSevenTagRosterMovesCommentsAndResult) {
    NewScoredGame();
    Play("e4");
    Play("e5", BOOKMOVE);
    Play("Nf3");
    Play("Nc6", COMPUTERMOVE, -90, 7);
    Play("Bc4");
    Play("Nd4", COMPUTERMOVE, 32000 - 5 * 128, 9);
    EXPECT_EQ(WritePgn(Tags(), false),
              "[Event \"Casual game\"]\n"
              "[Site \"host\"]\n"
              "[Date \"2026.12.30\"]\n"
              "[Round \"-\"]\n"
              "[White \"anna\"]\n"
              "[Black \"Quendal\"]\n"
              "[Result \"*\"]\n"
              "\n"
              "1. e4 e5 {book} 2. Nf3 Nc6 {-0.35/7} 3. Bc4 Nd4 {+M3/9} *\n");
}

TEST(PgnExport, AGameFromASetUpPositionCarriesItsFenAndItsResult) {
    ScoredPosition("6k1/5ppp/8/8/8/8/8/R3K3 b - - 0 30");
    Play("h6");
    Play("Ra8+", COMPUTERMOVE, 320, 3);
    Play("Kh7");
    std::string pgn = WritePgn(Tags(), false);
    EXPECT_NE(pgn.find("[Result \"*\"]\n[SetUp \"1\"]\n"
                       "[FEN \"6k1/5ppp/8/8/8/8/8/R3K3 b - - 0 30\"]\n\n"),
              std::string::npos)
        << pgn;
    EXPECT_EQ(Movetext(pgn), "30... h6 31. Ra8+ {+1.25/3} 31... Kh7 *\n");

    struct {
        const char* fen;
        std::vector<const char*> moves;
        bool gameover;
        const char* result;
    } ends[] = {
        {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", {"Ra8#"}, false, "1-0"},
        {"7k/8/8/6Q1/8/8/8/K7 w - - 0 1", {"Qg6"}, false, "1/2-1/2"},
        {"7k/8/8/8/8/5q2/8/K7 b - - 0 1", {"Qf2"}, false, "*"},
        // The side that has just moved gave up.
        {"7k/8/8/8/8/5q2/8/K7 b - - 0 1", {"Qf2"}, true, "1-0"},
        {"7k/8/8/8/8/5q2/8/K7 w - - 0 1", {"Ka2"}, true, "0-1"},
        // The third time the position is on the board.
        {"7k/8/8/8/8/8/8/KN4n1 w - - 0 1",
         {"Nc3", "Nf3", "Nb1", "Ng1", "Nc3", "Nf3", "Nb1", "Ng1"},
         false,
         "1/2-1/2"},
    };
    for (auto& e : ends) {
        ScoredPosition(e.fen);
        for (const char* m : e.moves) Play(m);
        EXPECT_EQ(GameResult(e.gameover), e.result) << e.fen << " " << e.moves.back();
    }
}

TEST(PgnExport, NamesTheUserBySideEachPlayed) {
    NewScoredGame();
    EXPECT_TRUE(UserPlayed(white, white));
    EXPECT_FALSE(UserPlayed(black, white));
    Play("e4", COMPUTERMOVE);
    Play("e5");
    EXPECT_FALSE(UserPlayed(white, white));
    EXPECT_TRUE(UserPlayed(black, white));
}

// A game of random legal moves, as many as asked or until it ends.
void RandomGame(size_t plies, uint32_t seed) {
    NewScoredGame();
    SRand15(seed);
    while (Score.played < plies) {
        MOVETYPE list[MAXMOVES + 1];
        int n = LegalMoveList(list);
        if (n == 0) break;
        MOVETYPE move = list[1 + Rand15() % n];
        SCOREKIND kind = Score.played % 3 == 0 ? COMPUTERMOVE : USERMOVE;
        ScorePlayed(move, kind, MAXTYPE(Rand15() - 16384), int16_t(Rand15() % 20));
        PlayRecordMove(move);
    }
}

TEST(PgnRoundTrip, A300PlyGameIsExportedWholeAndReadBack) {
    RandomGame(300, 7);
    ASSERT_EQ(Score.played, 300u);
    std::vector<SCOREMOVE> moves = Score.moves;
    std::string fen = ScoreFen();
    std::string pgn = WritePgn(Tags(), false);
    for (const std::string& line : Lines(pgn)) EXPECT_LE(line.size(), 80u) << line;
    std::string last = "150. " + ScoreSan()[298] + " " + ScoreSan()[299];
    EXPECT_NE(pgn.find(last), std::string::npos) << "the last move is written: " << last;

    NewScoredGame();
    PGNERROR error;
    ASSERT_TRUE(ReadPgn(pgn, &error)) << error.reason << " " << error.detail;
    ASSERT_EQ(Score.played, moves.size());
    for (size_t i = 0; i < moves.size(); i++)
        EXPECT_TRUE(EqMove(Score.moves[i].move, moves[i].move)) << "ply " << i;
    EXPECT_EQ(ScoreFen(), fen);
    EXPECT_EQ(MoveNo, 300);
    // The record holds the last 103 plies of it, the last at MovTab[-1].
    EXPECT_TRUE(EqMove(MovTab[-1], moves.back().move));
    EXPECT_TRUE(EqMove(MovTab[-103], moves[300 - 103].move));
}

TEST(PgnRoundTrip, GamesFromSetUpPositionsAndWithPromotionsReadBack) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        ScoredPosition("r3k2r/1P4P1/8/2pP4/8/8/1p4p1/R3K2R w KQkq c6 0 12");
        SRand15(seed);
        for (int ply = 0; ply < 40; ply++) {
            MOVETYPE list[MAXMOVES + 1];
            int n = LegalMoveList(list);
            if (n == 0) break;
            MOVETYPE move = list[1 + Rand15() % n];
            ScorePlayed(move);
            PlayRecordMove(move);
        }
        std::vector<SCOREMOVE> moves = Score.moves;
        std::string fen = ScoreFen(), pgn = WritePgn(Tags(), false);
        NewScoredGame();
        Imported(pgn);
        ASSERT_EQ(Score.played, moves.size()) << pgn;
        for (size_t i = 0; i < moves.size(); i++)
            EXPECT_TRUE(EqMove(Score.moves[i].move, moves[i].move)) << pgn << " ply " << i;
        EXPECT_EQ(ScoreFen(), fen) << pgn;
    }
}

// ---------------------------------------------------------------------------------------
// Import.
// ---------------------------------------------------------------------------------------
const char* AfterItalian = "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

TEST(PgnImport, ReadsTheFormsOtherProgramsWrite) {
    const char* texts[] = {
        // Tags in any order, comments of both kinds, NAGs, suffixes, nested variations
        // with a parenthesis inside a comment.
        "[White \"a\"]\n[Event \"x\"]\n[Result \"*\"]\n\n"
        "1. e4 {best by test} e5 $1 2. Nf3! (2. f4 exf4 (2... d5 {a ) in a comment}) 3. Nf3)"
        " 2... Nc6 ; the knight\n3. Bc4!? Bc5 *\n",
        // CRLF and a byte-order mark.
        "\xEF\xBB\xBF[Event \"x\"]\r\n[Result \"1-0\"]\r\n\r\n1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 1-0\r\n",
        // Move numbers glued to Black's moves, long algebraic, an escape line.
        "% exported by hand\n1. e2e4 1...e7e5 2. Ng1-f3 2...Nb8-c6 3. Bf1c4 3... Bf8-c5 *",
        // No tags, no numbers, no result.
        "e4 e5 Nf3 Nc6 Bc4 Bc5",
        // A second game after the first: only the first is read.
        "[Event \"1\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 *\n\n[Event \"2\"]\n\n1. d4 d5 *\n",
        "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5\n[Event \"2\"]\n1. d4 d5\n",
        // A stray closing brace, with no comment open.
        "1. e4 } e5 2. Nf3 Nc6 3. Bc4 Bc5 *",
    };
    for (const char* text : texts) {
        NewScoredGame();
        EXPECT_EQ(Imported(text), AfterItalian) << text;
        EXPECT_EQ(Score.played, 6u) << text;
        EXPECT_EQ(MoveNo, 6) << text;
        EXPECT_EQ(Player, white) << text;
    }
}

TEST(PgnImport, StartsFromTheFenTag) {
    NewScoredGame();
    EXPECT_EQ(Imported("[SetUp \"1\"]\n[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 41\"]\n\n"
                       "41. exd6 Kd7 42. Ke2 *"),
              "8/3k4/3P4/8/8/8/4K3/8 b - - 2 42");
    EXPECT_EQ(MoveNo, 83);
    EXPECT_EQ(FenText(Score.start), "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 41");
    // A position without moves is a game too.
    EXPECT_EQ(Imported("[FEN \"8/8/8/8/8/8/8/K6k b - - 0 1\"]"), "8/8/8/8/8/8/8/K6k b - - 0 1");
}

struct Refusal {
    std::string text;
    const char* reason;
    const char* detail;
};

TEST(PgnImport, RefusedGamesLeaveTheGameAsItWas) {
    const Refusal cases[] = {
        {"1. e4 e5 2. Ke3 Nc6", "Illegal move %s", "2. Ke3"},
        {"1. Nf3 Nf6 2. Nc3 Nc6 3. Nd4 Nd5 4. Nb5", "Ambiguous move %s", "4. Nb5"},
        {"1. d4 d5 2. c4 c5 3. cxd5 cxd4 4. dxc6", "Illegal move %s", "4. dxc6"},
        {"1. e4 e5 2. Nf3 Nf6 3. d8", "Illegal move %s", "3. d8"},
        {"1. e4 {unclosed comment", "", ""}, // accepted: the comment runs to the end
        {"[FEN \"8/8/8/8/8/8/8/K7 w - - 0 1\"]\n1. Kb2", "Wrong number of pieces", ""},
        {"[FEN \"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1\"]\n", "Illegal King position", ""},
        {"[FEN \"not a position\"]\n1. e4", "FEN: unknown piece letter", ""},
        {"hello world", "Illegal move %s", "1. hello"},
        // MoveNo would pass what a game can last (and a saved game hold).
        {"[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 5949\"]\n5949... Kd7 5950. Kd2 Ke7",
         "PGN: the game is too long", ""},
        {"", "No game found", ""},
        {"  \r\n; only a comment\n{and another}", "No game found", ""},
        {"1. e4 \x01\xff", "Illegal move %s", "1... ??"},
        // The reader looks no further than MAXPGNTEXT: a game not ended there is not read
        // whole, however far its moves or its comment go on.
        {"1. e4 {" + std::string(MAXPGNTEXT, 'x') + "} e5 *", "PGN: the game is too long", ""},
        {"[Event \"x\"]\n" + std::string(MAXPGNTEXT, ' ') + "1. e4 *", "PGN: the game is too long",
         ""},
        {"1. e4 e5\n" + std::string(MAXPGNTEXT, ' ') + "2. Nf3 *", "PGN: the game is too long", ""},
        // Ended within it, by its result or the next game's tags: read.
        {"1. e4 e5 *\n" + std::string(MAXPGNTEXT, ';'), "", ""},
        {"1. e4 e5\n\n[Event \"2\"]\n" + std::string(MAXPGNTEXT, ' '), "", ""},
    };
    for (const Refusal& c : cases) {
        // Castling lost, and Nf6 taken back waiting for redo.
        ScoredPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w kq - 0 1");
        PlayAll({"d4", "Nf6"});
        ScoreUndo();
        TakeBackMove(&MovTab[-1]);
        Snapshot board;
        std::string fen = ScoreFen();
        GAMESTATE before;
        before.Save();
        PGNERROR error;
        bool read = ReadPgn(c.text, &error);
        const std::string shown = c.text.substr(0, 60);
        if (!*c.reason) {
            EXPECT_TRUE(read) << shown;
            continue;
        }
        EXPECT_FALSE(read) << shown;
        EXPECT_EQ(error.reason, c.reason) << shown;
        EXPECT_EQ(error.detail, c.detail) << shown;
        EXPECT_TRUE(board.SameBoardAndLists()) << shown;
        EXPECT_EQ(ScoreFen(), fen) << shown;
        EXPECT_EQ(Score.played, 1u) << shown;
        EXPECT_EQ(Score.moves.size(), 2u) << shown << ": the redo tail is kept";
        EXPECT_EQ(Depth, -2) << shown;
        EXPECT_EQ(MoveNo, before.moveno) << shown;
        EXPECT_EQ(std::memcmp(movetemp, before.position.history, sizeof before.position.history), 0)
            << shown;
        EXPECT_EQ(LostCastling[white], before.position.lostcastling[white]) << shown;
    }
}

TEST(PgnImport, TellsAGameFromOtherText) {
    PGNERROR error;
    NewScoredGame();
    EXPECT_FALSE(ReadPgn("hello world", &error));
    EXPECT_FALSE(error.recognised);
    EXPECT_FALSE(ReadPgn("1. e4 e5 2. Ke3", &error));
    EXPECT_TRUE(error.recognised);
    EXPECT_FALSE(ReadPgn("[Event \"x\"]\nhello", &error));
    EXPECT_TRUE(error.recognised);
}

TEST(PgnImport, AnyTextEndsWithoutHarm) {
    // Random bytes and random cuts of a real game: read or refused, never more.
    RandomGame(120, 3);
    std::string pgn = WritePgn(Tags(), false);
    SRand15(11);
    for (int round = 0; round < 300; round++) {
        std::string text = pgn.substr(0, Rand15() % pgn.size());
        for (int k = text.empty() ? 0 : Rand15() % 4; k > 0; k--)
            text[Rand15() % text.size()] = char(Rand15());
        NewScoredGame();
        PGNERROR error;
        if (ReadPgn(text, &error)) {
            EXPECT_LE(Score.played, 120u);
        }
    }
    // Deep variations, long symbols, many plies.
    NewScoredGame();
    EXPECT_FALSE(ReadPgn(std::string(100000, '(') + "1. e4", nullptr));
    EXPECT_EQ(Score.played, 0u);
    EXPECT_FALSE(ReadPgn("1. " + std::string(100000, 'e'), nullptr));
}

} // namespace
