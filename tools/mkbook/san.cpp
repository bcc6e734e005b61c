/*
 * Turns a move text into constraints and matches them against the moves the engine generates.
 * ParseSan only checks the form of the text and fills a SanMove without looking at the board; Fits
 * compares that with one generated move, and FindSanMove runs the generator through to its end, so
 * that an ambiguous text is noticed as well as an impossible one.
 */
#include "tools/mkbook/san.h"

#include <cstring>

#include "engine/movgen.h"

namespace {

// What a move text asks for; -1 where it does not say.
struct SanMove {
    bool castling = false;
    bool longCastling = false;
    PIECETYPE piece = pawn;
    PIECETYPE promotion = empty;
    bool capture = false;
    int file = -1, rank = -1; // disambiguation of the origin
    int target = -1;
};

PIECETYPE PieceOfLetter(char c) {
    static const char letters[] = "KQRBN"; // king to knight, in PIECETYPE order
    // strchr would also find the terminating zero, so a zero character is ruled out first.
    const char* p = c ? std::strchr(letters, c) : nullptr;
    return p ? static_cast<PIECETYPE>(king + (p - letters)) : empty;
}

bool ParseSan(std::string text, SanMove& san) {
    while (!text.empty() && std::strchr("+#!?", text.back())) text.pop_back();
    if (text == "O-O" || text == "O-O-O") {
        san.castling = true;
        san.longCastling = text.size() == 5;
        return true;
    }
    if (text.size() >= 2 && text[text.size() - 2] == '=') {
        san.promotion = PieceOfLetter(text.back());
        if (san.promotion == empty || san.promotion == king) return false;
        text.resize(text.size() - 2);
    }
    // Only capitals name pieces, so "b4" stays a pawn move on the b-file while "Bb4" is a
    // bishop's.
    if (!text.empty() && PieceOfLetter(text[0]) != empty) {
        san.piece = PieceOfLetter(text[0]);
        text.erase(0, 1);
    }
    if (text.size() < 2) return false;
    char f = text[text.size() - 2], r = text.back();
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return false;
    // Squares count 16 per rank: e4 gives 16 * 3 + 4 = 52.
    san.target = 16 * (r - '1') + (f - 'a');
    text.resize(text.size() - 2);
    if (!text.empty() && text.back() == 'x') {
        san.capture = true;
        text.pop_back();
    }
    // What is left names the origin: the "b" of "Nbd7" sets file 1. A second file or rank, or any
    // other character, rejects the text.
    for (char c : text) {
        if (c >= 'a' && c <= 'h' && san.file < 0)
            san.file = c - 'a';
        else if (c >= '1' && c <= '8' && san.rank < 0)
            san.rank = c - '1';
        else
            return false;
    }
    return true;
}

bool Fits(const SanMove& san, const MOVETYPE& m) {
    bool castling = m.spe && m.movpiece == king;
    // The king goes towards lower squares when castling long and towards higher ones when castling
    // short.
    if (san.castling) return castling && (san.longCastling ? m.new1 < m.old : m.new1 > m.old);
    // The piece is read from the board because movpiece holds the new piece when a pawn promotes.
    if (castling || m.new1 != san.target || Board[m.old].piece != san.piece) return false;
    if (san.file >= 0 && (m.old & 7) != san.file) return false;
    if (san.rank >= 0 && (m.old >> 4) != san.rank) return false;
    bool enpassant = m.spe && m.movpiece == pawn;
    // The capture sign must agree with the move both ways. En passant is tested apart, since its
    // target square is empty.
    if (san.capture != (m.content != empty || enpassant)) return false;
    bool promotion = m.spe && san.piece == pawn && !enpassant;
    // A promotion has to be spelled out: "e8" without "=Q" fits none of the promoting moves.
    return promotion ? m.movpiece == san.promotion : san.promotion == empty;
}

} // namespace

bool FindSanMove(const std::string& text, MOVETYPE& move, int& index, std::string& error) {
    SanMove san;
    if (!ParseSan(text, san)) {
        error = "cannot read the move \"" + text + "\"";
        return false;
    }
    int found = 0;
    Depth++; // the generator reads the last move at MovTab[Depth - 1]
    InitMovGen();
    for (int i = 0;; i++) {
        MovGen();
        if (Next.movpiece == empty) break;
        if (Fits(san, Next) && !IllegalMove(Next)) {
            if (found++ == 0) {
                move = Next;
                index = i;
            }
        }
    }
    // Depth is back at the game level before either result is returned.
    Depth--;
    if (found == 1) return true;
    error = (found ? "more than one move fits \"" : "no legal move fits \"") + text + "\"";
    return false;
}
