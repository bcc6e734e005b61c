/*
 * Converts a position between FEN text, the standalone POSITION struct and the engine's globals.
 * ParseFen splits the text and lets one reader per field fill a POSITION, while FenText writes one
 * back out. That text is also the bridge to the engine: PositionRefusal and PutPosition both hand
 * it to ReadFen instead of filling the board themselves. TakePosition goes the other way, from
 * Board, Player and the move history. PutPosition ignores ReadFen's answer, so a position has to
 * pass PositionRefusal first.
 */
#include "game/position.h"

#include <charconv>
#include <cstring>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"

void GAMESTATE::Save() {
    position.Save();
    moveno = MoveNo;
}

void GAMESTATE::Restore() const {
    position.Restore();
    MoveNo = moveno;
}

static bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// The letters stand in PIECETYPE order from king on, so the offset gives the type: 'N' folds to
// 'n' at offset 4, which is king + 4, the knight. Both strings must keep that order.
static PIECETYPE PieceOfLetter(char c) {
    const char* p = std::strchr("kqrbnp", c | 0x20);
    return p && *p ? PIECETYPE(king + (p - "kqrbnp")) : empty;
}

// Ranks 8 to 1, separated by '/'; digits count empty squares.
static bool ReadPlacement(std::string_view text, POSITION& pos, std::string* error) {
    // FEN starts at a8, so the first character fills index 56 and h1, index 7, comes last.
    int rank = 7, file = 0;
    for (char c : text) {
        if (c == '/') {
            // A '/' after rank 1 would open a ninth rank, so it is refused too.
            if (file != 8 || rank == 0)
                return Fail(error, TR_NOOP("FEN: a rank does not have 8 squares"));
            rank--;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return Fail(error, TR_NOOP("FEN: a rank does not have 8 squares"));
        } else {
            PIECETYPE p = PieceOfLetter(c);
            if (p == empty) return Fail(error, TR_NOOP("FEN: unknown piece letter"));
            if (file >= 8) return Fail(error, TR_NOOP("FEN: a rank does not have 8 squares"));
            // Such a pawn could never have got there (nor moved on): no game holds it.
            if (p == pawn && (rank == 0 || rank == 7))
                return Fail(error, TR_NOOP("FEN: a pawn stands on the first or last rank"));
            pos.piece[rank * 8 + file] = p;
            pos.color[rank * 8 + file] = c >= 'a' ? black : white;
            file++;
        }
    }
    // No '/' follows the last rank, so its width is checked here, together with the number of
    // ranks.
    if (rank != 0 || file != 8)
        return Fail(error, TR_NOOP("FEN: the placement does not have 8 ranks"));
    return true;
}

static bool At(const POSITION& pos, int square, PIECETYPE piece, COLORTYPE color) {
    int i = IndexOf(square);
    return pos.piece[i] == piece && pos.color[i] == color;
}

static bool ReadCastling(std::string_view text, POSITION& pos, std::string* error) {
    if (text == "-") return true;
    for (char c : text) {
        const char* letters = "QKqk";
        const char* p = std::strchr(letters, c);
        // strchr also finds the string's terminating zero, so a NUL character in the text needs
        // the second test.
        if (!p || !*p) return Fail(error, TR_NOOP("FEN: unknown castling letter"));
        // The position in "QKqk" encodes both indexes: 'k' is at 3, giving colour 1 (black) and
        // dir 1 (short).
        int color = (p - letters) / 2, dir = (p - letters) % 2;
        // A right that king and rook at home cannot carry is dropped.
        pos.castling[color][dir] = At(pos, HomeRank(color) + 4, king, COLORTYPE(color)) &&
                                   At(pos, Corner(color, dir), rook, COLORTYPE(color));
    }
    return true;
}

// The square a pawn of the side not to move has just passed with its double step.
static bool ReadPassant(std::string_view text, POSITION& pos, std::string* error) {
    if (text == "-") return true;
    COLORTYPE mover = pos.tomove, other = COLORTYPE(1 - mover);
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' ||
        text[1] != (mover == white ? '6' : '3'))
        return Fail(error, TR_NOOP("FEN: bad en passant square"));
    int ep = (text[1] - '1') * 16 + (text[0] - 'a');
    // With White to move and "e6", the black pawn must stand on e5 (to), and e7 (from), which it
    // left, must be empty like e6 itself.
    int to = ep - PawnDir[mover], from = ep + PawnDir[mover];
    if (!At(pos, to, pawn, other) || pos.piece[IndexOf(ep)] != empty ||
        pos.piece[IndexOf(from)] != empty)
        return Fail(error, TR_NOOP("FEN: no pawn has just passed the en passant square"));
    pos.passant = ep;
    return true;
}

static bool ReadNumber(std::string_view text, int& value) {
    // Six characters at most keep the value well inside an int; the checks below refuse trailing
    // characters, as in "12x", and negative numbers.
    if (text.empty() || text.size() > 6) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0 &&
           value <= MAXFENMOVENUMBER;
}

// The fields of text separated by blanks or tabs, at most six (a seventh counts as one).
static int SplitFields(std::string_view text, std::string_view fields[7]) {
    int n = 0;
    size_t i = 0;
    while (n < 7) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
        // Blanks at the end add no field, so every field returned holds at least one character.
        if (i == text.size()) break;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') i++;
        fields[n++] = text.substr(start, i - start);
    }
    return n;
}

bool ParseFen(std::string_view text, POSITION& position, std::string* error) {
    std::string_view f[7];
    int n = SplitFields(text, f);
    if (n < 2) return Fail(error, TR_NOOP("FEN: placement and side to move are needed"));
    if (n > 6) return Fail(error, TR_NOOP("FEN: too many fields"));
    // The readers fill this local copy, so the caller's position stays untouched when a later
    // field is refused.
    POSITION pos;
    if (!ReadPlacement(f[0], pos, error)) return false;
    if (f[1] != "w" && f[1] != "b")
        return Fail(error, TR_NOOP("FEN: the side to move must be w or b"));
    // Must come before ReadPassant, which takes the expected rank and the pawn's colour from
    // tomove.
    pos.tomove = f[1] == "w" ? white : black;
    if (n > 2 && !ReadCastling(f[2], pos, error)) return false;
    if (n > 3 && !ReadPassant(f[3], pos, error)) return false;
    if (n > 4 && !ReadNumber(f[4], pos.halfmove))
        return Fail(error, TR_NOOP("FEN: the halfmove clock is out of range"));
    if (n > 5 && !ReadNumber(f[5], pos.fullmove))
        return Fail(error, TR_NOOP("FEN: the move number is out of range"));
    if (pos.fullmove == 0) pos.fullmove = 1;
    position = pos;
    return true;
}

std::string FenText(const POSITION& pos) {
    std::string fen;
    for (int rank = 7; rank >= 0; rank--) {
        int blanks = 0;
        for (int file = 0; file < 8; file++) {
            int i = rank * 8 + file;
            if (pos.piece[i] == empty) {
                blanks++;
                continue;
            }
            if (blanks) fen += char('0' + blanks);
            blanks = 0;
            char letter = " KQRBNP"[pos.piece[i]];
            fen += pos.color[i] == black ? char(letter | 0x20) : letter;
        }
        if (blanks) fen += char('0' + blanks);
        if (rank) fen += '/';
    }
    fen += pos.tomove == white ? " w " : " b ";
    // If the length is still the same after the four tests, no right was written and '-' stands
    // in.
    size_t rights = fen.size();
    if (pos.castling[white][1]) fen += 'K';
    if (pos.castling[white][0]) fen += 'Q';
    if (pos.castling[black][1]) fen += 'k';
    if (pos.castling[black][0]) fen += 'q';
    if (fen.size() == rights) fen += '-';
    fen += ' ';
    if (pos.passant < 0) {
        fen += '-';
    } else {
        // The 0x88 square holds the file in its low three bits and the rank above bit 3: 0x54
        // gives 4 and 5, "e6".
        fen += char('a' + (pos.passant & 7));
        fen += char('1' + (pos.passant >> 4));
    }
    fen += ' ' + std::to_string(pos.halfmove) + ' ' + std::to_string(pos.fullmove);
    return fen;
}

const char* PositionRefusal(const POSITION& pos) {
    int pieces[2] = {0, 0}, kings[2] = {0, 0};
    for (int i = 0; i < 64; i++) {
        if (pos.piece[i] == empty) continue;
        pieces[pos.color[i]]++;
        if (pos.piece[i] == king) kings[pos.color[i]]++;
    }
    for (int c = white; c <= black; c++)
        if (pieces[c] > PIECETABSIZE || kings[c] != 1) return TR_NOOP("Wrong number of pieces");
    // The counts are right and the en passant square was checked when it was read, so
    // the engine's reader refuses the position only for the side not to move in check.
    GAMESTATE saved;
    // ReadFen sets up the board as a trial, so the game's state is saved around it and restored
    // whatever the answer.
    saved.Save();
    bool playable = ReadFen(FenText(pos), nullptr);
    saved.Restore();
    return playable ? nullptr : TR_NOOP("Illegal King position");
}

POSITION TakePosition() {
    POSITION pos;
    for (int i = 0; i < 64; i++) {
        const BOARDTYPE& b = Board[SquareOf(i)];
        pos.piece[i] = b.piece;
        // An empty square always gets white, whatever colour the board entry still holds.
        pos.color[i] = b.piece == empty ? white : b.color;
    }
    pos.tomove = Player;
    // The castlings of the next move, as move entry's generator sees them.
    Depth++;
    for (int c = white; c <= black; c++) {
        CASTDIRTYPE cast;
        CalcCastling(COLORTYPE(c), cast);
        pos.castling[c][0] = (cast & lng) != 0;
        pos.castling[c][1] = (cast & shrt) != 0;
    }
    // Depth must be back before the next line, which needs the game's last move at MovTab[Depth].
    Depth--;
    pos.passant = PassedSquare(MovTab[Depth]);
    // MoveNo counts half-moves from 0: 6 and 7 both give move 4, White's and Black's turn.
    pos.fullmove = MoveNo / 2 + 1;
    return pos;
}

void PutPosition(const POSITION& pos) {
    ReadFen(FenText(pos), nullptr);
    // The inverse of TakePosition's sum: move 4 with Black to move gives 3 * 2 + 1 = 7. The
    // largest move number, 5949, gives at most 11897, which fits int16_t.
    MoveNo = int16_t((pos.fullmove - 1) * 2 + (pos.tomove == black));
}
