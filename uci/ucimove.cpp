/*
 * Translates between coordinate notation and the engine's moves, and sets up and advances the game
 * position. A text is never turned into a move directly: FindUciMove picks the matching entry from
 * the generated list, so the move carries all the engine's fields when PlayGameMove gets it. The
 * functions share the global board, Depth and MovTab; LegalPrefix plays on that same board and has
 * to put everything back.
 */
#include "uci/ucimove.h"

#include <cstring>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "game/small.h"

// A square is rank times 16 plus file, both from 0: e4 is 3 * 16 + 4 = 52. The low four bits give
// the file and the rest the rank, which UciMoveText uses to go back. -1 means off the board.
static int SquareOf(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return -1;
    return (rank - '1') * 16 + (file - 'a');
}

// In a promotion movpiece is the new piece, not the pawn. spe is not enough alone, so the piece is
// tested as well.
static bool IsPromotion(const MOVETYPE& move) {
    return move.spe && move.movpiece >= queen && move.movpiece <= knight;
}

std::string UciMoveText(const MOVETYPE& move) {
    if (move.movpiece == empty) return "0000";
    std::string text = {char('a' + (move.old & 15)), char('1' + (move.old >> 4)),
                        char('a' + (move.new1 & 15)), char('1' + (move.new1 >> 4))};
    if (IsPromotion(move)) text += char(PieceLetter[move.movpiece] | 0x20);
    return text;
}

// The moves of Player, listed as the game-level generator lists them.
static int GameMoves(MOVETYPE* list) {
    Depth++; // the generator finds the last move at MovTab[Depth - 1]
    int n = ListMoves(list);
    Depth--;
    return n;
}

bool FindUciMove(std::string_view text, MOVETYPE* move, std::string* why) {
    int from = text.size() >= 4 ? SquareOf(text[0], text[1]) : -1;
    int to = text.size() >= 4 ? SquareOf(text[2], text[3]) : -1;
    PIECETYPE promote = empty;
    if (text.size() == 5) {
        // strchr also finds the zero that ends its string, so a zero as fifth character is ruled
        // out separately.
        const char* letter = std::strchr("qrbn", text[4]);
        if (text[4] != '\0' && letter) promote = PIECETYPE(queen + (letter - "qrbn"));
    }
    if (from < 0 || to < 0 || text.size() > 5 || (text.size() == 5 && promote == empty)) {
        *why = "'" + std::string(text) + "' is not a move in coordinate notation";
        return false;
    }
    // The generator fills the list from index 1, hence the extra element and the loops from 1 to
    // n.
    MOVETYPE list[MAXMOVES + 1];
    int n = GameMoves(list);
    for (int i = 1; i <= n; i++) {
        const MOVETYPE& m = list[i];
        if (m.old != from || m.new1 != to) continue;
        // The promotion letter must fit exactly: "e7e8" does not match a pawn's promotion, and
        // "e2e4q" does not match a plain move.
        if (IsPromotion(m) ? m.movpiece != promote : promote != empty) continue;
        // The list may hold moves that leave the king in check, so legality is tested on the
        // match, which allows a more exact message.
        if (IllegalMove(m)) {
            *why = std::string(text) + " would leave the king in check";
            return false;
        }
        *move = m;
        return true;
    }
    *why = std::string(text) + " is not a legal move here";
    return false;
}

// first may be null; it gets the first legal move and stays unchanged when there is none.
int CountLegalMoves(MOVETYPE* first) {
    MOVETYPE list[MAXMOVES + 1];
    int n = GameMoves(list), legal = 0;
    for (int i = 1; i <= n; i++) {
        if (IllegalMove(list[i])) continue;
        if (legal++ == 0 && first) *first = list[i];
    }
    return legal;
}

void SetStartPosition() {
    std::string ignored;
    ReadFen(StartFen, &ignored);
    for (MOVETYPE& m : movetemp) m = ZeroMove;
    ResetMoves();
    MovTab[-1].content = king; // the game began from the starting position
    MoveNo = 0;
    UseLib = 200;
}

bool SetFenPosition(std::string_view fen, std::string* why) {
    if (!ReadFen(fen, why)) return false;
    MoveNo = 0; // counts the moves played since the position
    UseLib = 0;
    return true;
}

// Nothing is checked here: the move must be legal in the current position, as those from
// FindUciMove are.
void PlayGameMove(const MOVETYPE& move) {
    AdjustMoves();
    MovTab[0] = move;
    MakeMove(&MovTab[0]);
    StoreMoves();
}

// Counts how many moves of line can be played in turn from the current position, by really making
// them and then taking them back. It stops at the first empty, unlisted or illegal move.
int LegalPrefix(const MOVETYPE* line, int length) {
    MOVETYPE saved[MOVTABLAST - MOVTABFIRST + 1];
    std::memcpy(saved, movetemp, sizeof saved);
    DEPTHTYPE depth = Depth;
    int made = 0;
    MOVETYPE list[MAXMOVES + 1];
    while (made < length && line[made].movpiece != empty && Depth <= MOVTABLAST) {
        // On entry the last move is at MovTab[Depth - 1], one lower than GameMoves expects. With
        // Depth 1 this gives 0, GameMoves raises it to 1 and the generator reads MovTab[0].
        Depth--; // GameMoves wants the last move at MovTab[Depth]
        int n = GameMoves(list);
        Depth++;
        bool found = false;
        for (int i = 1; i <= n && !found; i++) found = EqMove(list[i], line[made]);
        // The list is searched first, so IllegalMove is asked only about moves the generator knows
        // here.
        if (!found || IllegalMove(line[made])) break;
        MovTab[Depth] = line[made];
        Perform(line[made], 0);
        SwapSides();
        Depth++;
        made++;
    }
    // Undone last move first, and within each move in the opposite order: the sides are swapped
    // back before Perform reverses the move.
    for (int i = made - 1; i >= 0; i--) {
        Depth--;
        SwapSides();
        Perform(MovTab[Depth], 1);
    }
    Depth = depth;
    // Brings back the table entries that the trial moves overwrote.
    std::memcpy(movetemp, saved, sizeof saved);
    return made;
}
