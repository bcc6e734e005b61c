#include "engine/movetext.h"

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "engine/movgen.h"

namespace {

int SquareOf(char file, char rank) {
    return 16 * (rank - '1') + (file - 'a');
}

PIECETYPE PieceOfLetter(char c) {
    switch (c) {
        case 'K':
        case 'k': return king;
        case 'Q':
        case 'q': return queen;
        case 'R':
        case 'r': return rook;
        case 'B': return bishop;
        case 'N':
        case 'n': return knight;
        default: return empty;
    }
}

// What a short-notation text asks of a move; a field of 0 / -1 / empty asks nothing.
struct WANTED {
    PIECETYPE piece = empty;     // the piece that moves
    int to = -1;                 // its target
    int file = -1, rank = -1;    // where it comes from, when named
    PIECETYPE promotion = empty; // the piece promoted to
    int castling = 0;            // 1 short, 2 long
};

bool IsPromotion(const MOVETYPE& m) {
    return m.spe && m.movpiece != king && m.movpiece != pawn;
}

bool Fits(const MOVETYPE& m, const WANTED& w) {
    if (w.castling) return m.spe && m.movpiece == king && (m.new1 % 16 == 6) == (w.castling == 1);
    const PIECETYPE mover = Board[m.old].piece;
    if (mover != w.piece || m.new1 != w.to) return false;
    if (w.file >= 0 && m.old % 16 != w.file) return false;
    if (w.rank >= 0 && m.old / 16 != w.rank) return false;
    if (IsPromotion(m) && w.promotion != empty && m.movpiece != w.promotion) return false;
    return true;
}

bool ReadShort(const std::string& text, WANTED* w) {
    static const std::regex castling("([Oo0])-\\1(-\\1)?");
    static const std::regex piece("([KQRBNkqrn])([a-h])?([1-8])?x?([a-h][1-8])");
    static const std::regex pawnMove("(?:([a-h])x)?([a-h][1-8])(?:=?([QRBNqrbn]))?");
    std::smatch m;
    if (std::regex_match(text, m, castling)) {
        w->castling = m[2].matched ? 2 : 1;
        return true;
    }
    if (std::regex_match(text, m, piece)) {
        w->piece = PieceOfLetter(m.str(1)[0]);
        if (m[2].matched) w->file = m.str(2)[0] - 'a';
        if (m[3].matched) w->rank = m.str(3)[0] - '1';
        w->to = SquareOf(m.str(4)[0], m.str(4)[1]);
        return true;
    }
    if (std::regex_match(text, m, pawnMove)) {
        w->piece = pawn;
        w->to = SquareOf(m.str(2)[0], m.str(2)[1]);
        w->file = m[1].matched ? m.str(1)[0] - 'a' : w->to % 16;
        if (m[3].matched) w->promotion = PieceOfLetter(char(std::toupper(m.str(3)[0])));
        return true;
    }
    return false;
}

// Player's moves of the generator that fit, and how many of them are legal.
std::vector<MOVETYPE> Candidates(const WANTED& w) {
    std::vector<MOVETYPE> fitting;
    // One ply up, so that the generator finds the last move at MovTab[Depth - 1].
    Depth++;
    InitMovGen();
    for (MovGen(); Next.movpiece != empty; MovGen())
        if (Fits(Next, w)) fitting.push_back(Next);
    std::vector<MOVETYPE> legal;
    for (const MOVETYPE& m : fitting)
        if (!IllegalMove(m)) legal.push_back(m);
    Depth--;
    return legal.empty() ? fitting : legal;
}

} // namespace

MOVETEXT ReadMoveText(const char* text, SQUARETYPE* from, SQUARETYPE* to, PIECETYPE* promotion) {
    std::string t(text);
    while (!t.empty() && std::string("+#!?").find(t.back()) != std::string::npos) t.pop_back();
    *promotion = empty;

    // The piece letter in front, as the program writes moves ("Ng1-f3", "Pe2-e4"), must
    // be the piece on the square.
    static const std::regex coordinates(
        "([KQRBNP])?([a-h][1-8])[-x]?([a-h][1-8])(?:=?([QRBNqrbn]))?");
    std::smatch m;
    if (std::regex_match(t, m, coordinates)) {
        const int square = SquareOf(m.str(2)[0], m.str(2)[1]);
        if (m[1].matched && PieceLetter[Board[square].piece] != m.str(1)[0]) return MOVETEXTNONE;
        *from = SQUARETYPE(square);
        *to = SQUARETYPE(SquareOf(m.str(3)[0], m.str(3)[1]));
        if (m[4].matched) *promotion = PieceOfLetter(char(std::toupper(m.str(4)[0])));
        return MOVETEXTFOUND;
    }

    WANTED w;
    if (!ReadShort(t, &w)) return MOVETEXTNONE;
    const std::vector<MOVETYPE> moves = Candidates(w);
    if (moves.empty()) return MOVETEXTNONE;
    // The four promotions of one pawn step are one move until a piece is named; the
    // move check then takes the first, as for two presses.
    for (const MOVETYPE& other : moves)
        if (other.old != moves[0].old || other.new1 != moves[0].new1) return MOVETEXTAMBIGUOUS;
    *from = moves[0].old;
    *to = moves[0].new1;
    *promotion = w.promotion;
    return MOVETEXTFOUND;
}
