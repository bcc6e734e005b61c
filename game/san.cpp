#include "game/san.h"

#include "engine/board.h"
#include "engine/movgen.h"

int LegalMoveList(MOVETYPE* list) {
    // The generator finds the last move one slot below the one it fills.
    Depth++;
    int n = ListMoves(list), legal = 0;
    for (int i = 1; i <= n; i++)
        if (!IllegalMove(list[i])) list[++legal] = list[i];
    Depth--;
    return legal;
}

static bool IsCastling(const MOVETYPE& m) {
    return m.spe && m.movpiece == king;
}
static bool IsPromotion(const MOVETYPE& m) {
    return m.spe && m.movpiece != king && m.movpiece != pawn;
}
// The kind of piece that leaves the origin (a promotion's pawn too).
static PIECETYPE Mover(const MOVETYPE& m) {
    return Board[m.old].piece;
}

static void AddSquare(std::string& text, int square) {
    text += char('a' + (square & 7));
    text += char('1' + (square >> 4));
}

// "+" when the move gives check, "#" when it mates.
static const char* CheckSign(const MOVETYPE& move) {
    Depth++;
    MovTab[Depth] = move;
    Perform(move, 0);
    SwapSides();
    const char* sign = "";
    if (Attacks(Opponent, PieceTab[Player][0].isquare)) {
        MOVETYPE replies[MAXMOVES + 1];
        sign = LegalMoveList(replies) ? "+" : "#";
    }
    SwapSides();
    Perform(move, 1);
    Depth--;
    return sign;
}

// The origin's file, rank, or both, when another piece of the kind reaches the target.
static void AddOrigin(std::string& text, const MOVETYPE& move) {
    MOVETYPE list[MAXMOVES + 1];
    int n = LegalMoveList(list);
    bool other = false, samefile = false, samerank = false;
    for (int i = 1; i <= n; i++) {
        const MOVETYPE& m = list[i];
        if (m.new1 != move.new1 || m.old == move.old || Mover(m) != Mover(move)) continue;
        other = true;
        samefile |= (m.old & 7) == (move.old & 7);
        samerank |= (m.old >> 4) == (move.old >> 4);
    }
    if (!other) return;
    if (!samefile)
        text += char('a' + (move.old & 7));
    else if (!samerank)
        text += char('1' + (move.old >> 4));
    else
        AddSquare(text, move.old);
}

std::string SanText(const MOVETYPE& move) {
    std::string text;
    if (IsCastling(move)) {
        text = move.new1 > move.old ? "O-O" : "O-O-O";
    } else if (Mover(move) == pawn) {
        bool capture = (move.old & 7) != (move.new1 & 7);
        if (capture) {
            text += char('a' + (move.old & 7));
            text += 'x';
        }
        AddSquare(text, move.new1);
        if (IsPromotion(move)) {
            text += '=';
            text += PieceLetter[move.movpiece];
        }
    } else {
        text += PieceLetter[Mover(move)];
        AddOrigin(text, move);
        if (move.content != empty) text += 'x';
        AddSquare(text, move.new1);
    }
    return text + CheckSign(move);
}

// ---------------------------------------------------------------------------------------
// Reading.
// ---------------------------------------------------------------------------------------
namespace {

// What a move's text says; -1 where it says nothing.
struct MOVETEXT {
    PIECETYPE piece = empty; // the letter given (empty: none)
    int fromfile = -1, fromrank = -1;
    int to = -1; // 0x88 square
    PIECETYPE promotion = empty;
    int castling = -1; // 0 long, 1 short
};

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRank(char c) {
    return c >= '1' && c <= '8';
}
PIECETYPE PieceLetterOf(char c) {
    switch (c) {
        case 'K': return king;
        case 'Q': return queen;
        case 'R': return rook;
        case 'B': return bishop;
        case 'N': return knight;
        case 'P': return pawn;
        default: return empty;
    }
}

// Drops check and mate signs, annotations and "e.p." from the end.
std::string_view Stem(std::string_view t) {
    for (;;) {
        if (t.size() > 4 && t.substr(t.size() - 4) == "e.p.") {
            t.remove_suffix(4);
        } else if (!t.empty() &&
                   std::string_view("+#!?").find(t.back()) != std::string_view::npos) {
            t.remove_suffix(1);
        } else {
            return t;
        }
    }
}

bool ReadCastlingText(std::string_view t, MOVETEXT& m) {
    if (t == "O-O" || t == "0-0") m.castling = 1;
    if (t == "O-O-O" || t == "0-0-0") m.castling = 0;
    return m.castling >= 0;
}

// [piece] [file] [rank] ['x' | '-'] file rank [['='] promotion], read from the end.
bool ReadSquares(std::string_view t, MOVETEXT& m) {
    size_t n = t.size();
    if (n >= 2 && !IsRank(t[n - 1])) {
        char p = t[n - 1];
        m.promotion = PieceLetterOf(char(p & ~0x20));
        if (m.promotion == empty || m.promotion == king || m.promotion == pawn) return false;
        t.remove_suffix(1);
        if (!t.empty() && t.back() == '=') t.remove_suffix(1);
        n = t.size();
    }
    if (n < 2 || !IsFile(t[n - 2]) || !IsRank(t[n - 1])) return false;
    m.to = (t[n - 1] - '1') * 16 + (t[n - 2] - 'a');
    t.remove_suffix(2);
    if (!t.empty() && (t.back() == 'x' || t.back() == '-' || t.back() == ':')) t.remove_suffix(1);
    if (!t.empty() && PieceLetterOf(t.front()) != empty) {
        m.piece = PieceLetterOf(t.front());
        t.remove_prefix(1);
    }
    if (!t.empty() && IsFile(t.front())) {
        m.fromfile = t.front() - 'a';
        t.remove_prefix(1);
    }
    if (!t.empty() && IsRank(t.front())) {
        m.fromrank = t.front() - '1';
        t.remove_prefix(1);
    }
    return t.empty();
}

bool Fits(const MOVETEXT& t, const MOVETYPE& m) {
    if (IsCastling(m)) {
        // "O-O", or the king's two squares as long algebraic writes it.
        if (t.castling >= 0) return t.castling == (m.new1 > m.old ? 1 : 0);
        if (t.promotion != empty || m.new1 != t.to) return false;
    } else {
        if (t.castling >= 0 || m.new1 != t.to) return false;
        // A promotion without its piece fits all four: that is ambiguous, not illegal.
        if (t.promotion != empty && (!IsPromotion(m) || m.movpiece != t.promotion)) return false;
    }
    PIECETYPE piece = Mover(m);
    // Without a letter a move is a pawn's, unless its origin square is given in full.
    bool origin = t.fromfile >= 0 && t.fromrank >= 0;
    if (t.piece != empty ? piece != t.piece : !origin && piece != pawn) return false;
    if (t.fromfile >= 0 && (m.old & 7) != t.fromfile) return false;
    if (t.fromrank >= 0 && (m.old >> 4) != t.fromrank) return false;
    return true;
}

} // namespace

MOVEREADING ReadMoveText(std::string_view text, MOVETYPE& move) {
    std::string_view stem = Stem(text);
    MOVETEXT t;
    if (!ReadCastlingText(stem, t) && !ReadSquares(stem, t)) return NOSUCHMOVE;
    MOVETYPE list[MAXMOVES + 1];
    int n = LegalMoveList(list), found = 0;
    for (int i = 1; i <= n; i++) {
        if (!Fits(t, list[i])) continue;
        if (found++ == 0) move = list[i];
    }
    if (found == 0) return NOSUCHMOVE;
    return found == 1 ? MOVEFOUND : AMBIGUOUSMOVE;
}
