/*
 * Turns FEN text into the engine's global position. ReadFen cuts the text into fields and parses
 * them into local values, so malformed text is refused before a global is touched. Only then does
 * it save the old position, rebuild board and piece lists, and set the sides. The check test needs
 * that new board, so its failure restores the saved position. The history is written last, once
 * nothing more can fail.
 */
#include "engine/fen.h"

#include "engine/board.h"
#include "engine/movgen.h"

namespace {

// Indexed 0 to 63 from a1, rank * 8 + file, unlike the engine's board with 16 to a rank.
struct Placement {
    PIECETYPE piece[64] = {};
    COLORTYPE color[64] = {};
};

// Returns false in every case, so a parser can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Setting bit 0x20 folds capitals onto small letters; empty marks a letter that names no piece.
PIECETYPE PieceOfLetter(char c) {
    switch (c | 0x20) {
        case 'k': return king;
        case 'q': return queen;
        case 'r': return rook;
        case 'b': return bishop;
        case 'n': return knight;
        case 'p': return pawn;
        default: return empty;
    }
}

// Ranks 8 to 1, separated by '/'; digits count empty squares.
bool ParsePlacement(std::string_view text, Placement& out, std::string* error) {
    int rank = 7, file = 0;
    for (char c : text) {
        if (c == '/') {
            // Testing rank here keeps it from going below 0 on a ninth rank, which would index
            // before the arrays.
            if (file != 8 || rank == 0) return Fail(error, "FEN: a rank does not have 8 squares");
            rank--;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            // The sum is checked at once: "4P3" runs 4, 5, 8 and passes, while "4P4" reaches 9 and
            // fails.
            file += c - '0';
            if (file > 8) return Fail(error, "FEN: a rank has more than 8 squares");
        } else {
            PIECETYPE p = PieceOfLetter(c);
            if (p == empty)
                return Fail(error, std::string("FEN: unknown piece letter '") + c + "'");
            if (file >= 8) return Fail(error, "FEN: a rank has more than 8 squares");
            if (p == pawn && (rank == 0 || rank == 7))
                return Fail(error, "FEN: a pawn stands on the first or last rank");
            out.piece[rank * 8 + file] = p;
            out.color[rank * 8 + file] = (c >= 'a') ? black : white;
            file++;
        }
    }
    // Each slash has checked only the rank before it, so the last rank and the number of ranks are
    // checked here.
    if (rank != 0 || file != 8) return Fail(error, "FEN: the placement does not have 8 full ranks");
    return true;
}

bool CountPieces(const Placement& pl, std::string* error) {
    int pieces[2] = {0, 0}, kings[2] = {0, 0};
    for (int i = 0; i < 64; i++) {
        // Empty squares keep the zero colour, so without this skip they would count as pieces of
        // one side.
        if (pl.piece[i] == empty) continue;
        pieces[pl.color[i]]++;
        if (pl.piece[i] == king) kings[pl.color[i]]++;
    }
    for (int c = white; c <= black; c++) {
        const char* side = c == white ? "White" : "Black";
        if (pieces[c] > PIECETABSIZE)
            return Fail(error, std::string(side) + " has more than 16 pieces");
        if (kings[c] != 1)
            return Fail(error, std::string(side) + " does not have exactly one king");
    }
    return true;
}

// Cuts the next field off the front of rest. Runs of spaces count as one separator, and an
// exhausted text gives an empty field, which is how ReadFen sees that optional fields are absent.
std::string_view NextField(std::string_view& rest) {
    size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    size_t end = rest.find(' ');
    std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return field;
}

bool IsNumber(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Castling letters into rights[colour][long, short].
bool ParseCastling(std::string_view castling, bool rights[2][2], std::string* error) {
    // A dash counts only when it stands alone; mixed with letters it is refused below. A repeated
    // letter just sets its right again.
    if (castling.empty() || castling == "-") return true;
    for (char c : castling) {
        switch (c) {
            case 'K': rights[white][1] = true; break;
            case 'Q': rights[white][0] = true; break;
            case 'k': rights[black][1] = true; break;
            case 'q': rights[black][0] = true; break;
            default: return Fail(error, std::string("FEN: unknown castling letter '") + c + "'");
        }
    }
    return true;
}

// The last move played: the double step that passed the en passant square, or else a
// neutral entry off the board that ends every reversible stretch (a king "capturing" a
// pawn there is irreversible for every rule).
bool ParsePassant(std::string_view passant, const Placement& pl, COLORTYPE mover, MOVETYPE& last,
                  std::string* error) {
    // Square 8 lies just past the h-file, so no real move has it as origin or target.
    last = {8, 8, 0, king, pawn};
    if (passant.empty() || passant == "-") return true;
    if (passant.size() != 2 || passant[0] < 'a' || passant[0] > 'h' ||
        passant[1] != (mover == white ? '6' : '3'))
        return Fail(error, "FEN: bad en passant square");
    // With White to move and "e6", ep is 5 * 16 + 4 = 84; the black pawn must stand on 68 (e5),
    // having come from 100 (e7). The rank test above keeps all three squares on the board.
    int ep = (passant[1] - '1') * 16 + (passant[0] - 'a');
    int to = ep - PawnDir[mover], from = ep + PawnDir[mover];
    auto at = [&](int sq) { return pl.piece[(sq >> 4) * 8 + (sq & 7)]; };
    auto colorat = [&](int sq) { return pl.color[(sq >> 4) * 8 + (sq & 7)]; };
    COLORTYPE other = COLORTYPE(1 - mover);
    if (at(to) != pawn || colorat(to) != other || at(ep) != empty || at(from) != empty)
        return Fail(error, "FEN: no pawn has just passed the en passant square");
    last = {SQUARETYPE(to), SQUARETYPE(from), 0, pawn, empty};
    return true;
}

// The history of the position on the board: last at MovTab[-1], the end marker below it,
// and the castlings the FEN does not grant as lost before it.
void WriteHistory(const MOVETYPE& last, const bool rights[2][2]) {
    // Clearing comes first, since it would otherwise wipe the last move stored below.
    for (MOVETYPE& m : movetemp) m = ZeroMove;
    Depth = -1;
    MovTab[-1] = last;
    for (int c = white; c <= black; c++)
        LostCastling[c] = int16_t((rights[c][0] ? 0 : lng) + (rights[c][1] ? 0 : shrt));
}

} // namespace

bool ReadFen(std::string_view fen, std::string* error) {
    std::string_view rest = fen;
    std::string_view placement = NextField(rest);
    std::string_view side = NextField(rest);
    std::string_view castling = NextField(rest);
    std::string_view passant = NextField(rest);
    std::string_view halfmove = NextField(rest);
    std::string_view fullmove = NextField(rest);
    if (placement.empty() || side.empty())
        return Fail(error, "FEN: placement and side to move are needed");
    if (!NextField(rest).empty()) return Fail(error, "FEN: too many fields");
    if (side != "w" && side != "b") return Fail(error, "FEN: the side to move must be 'w' or 'b'");
    // Only the digits are checked and no value is computed, so a long number cannot overflow.
    if ((!halfmove.empty() && !IsNumber(halfmove)) || (!fullmove.empty() && !IsNumber(fullmove)))
        return Fail(error, "FEN: the move numbers must be numbers");

    Placement pl;
    if (!ParsePlacement(placement, pl, error) || !CountPieces(pl, error)) return false;
    COLORTYPE mover = side == "w" ? white : black;
    bool rights[2][2] = {}; // [colour][long, short]
    if (!ParseCastling(castling, rights, error)) return false;
    MOVETYPE last;
    if (!ParsePassant(passant, pl, mover, last, error)) return false;

    // Must come before ClearBoard, as it is what the check test below falls back on.
    SAVEDPOSITION saved;
    saved.Save();
    ClearBoard();
    // Converts to the board's numbering: i = 28 (e4) becomes 3 * 16 + 4 = 52.
    for (int i = 0; i < 64; i++)
        if (pl.piece[i] != empty) InsertPiece(pl.piece[i], pl.color[i], (i / 8) * 16 + i % 8);
    CalcPieceTab();
    Player = mover;
    Opponent = COLORTYPE(1 - mover);
    ProgramColor = Player;
    // Needs the lists from CalcPieceTab and both sides set. Entry 0 is taken as the king, which
    // CountPieces has made sure exists.
    if (Attacks(Player, PieceTab[Opponent][0].isquare)) {
        saved.Restore();
        return Fail(error, "The side not to move is in check");
    }
    WriteHistory(last, rights);
    return true;
}
