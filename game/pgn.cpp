#include "game/pgn.h"

#include <cctype>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "game/position.h"
#include "game/san.h"
#include "game/score.h"
#include "game/small.h"

// ---------------------------------------------------------------------------------------
// Writing.
// ---------------------------------------------------------------------------------------
std::string GameResult(bool gameover) {
    MOVETYPE list[MAXMOVES + 1];
    bool nomove = LegalMoveList(list) == 0;
    bool check = Attacks(Opponent, PieceTab[Player][0].isquare);
    const char* win = Opponent == white ? "1-0" : "0-1";
    const char* draw = "1/2-1/2";
    // The end texts in the order move entry finds them: a later one replaces an earlier.
    const char* result = "*";
    if (nomove) result = check ? win : draw;
    if (check && !nomove) return result;
    if (FiftyMoveCnt() >= 100 || Repetition(0) >= 3) return draw;
    // Nothing on the board ends the game, yet it ended: the side that moved resigned.
    if (*result == '*' && gameover) result = Opponent == white ? "0-1" : "1-0";
    return result;
}

bool UserPlayed(COLORTYPE side, COLORTYPE userside) {
    for (size_t i = Score.played; i > 0; i--)
        if (ScoreMover(i - 1) == side) return Score.moves[i - 1].kind == USERMOVE;
    return side == userside;
}

// A tag's value with backslash and quote escaped; control characters become blanks.
static std::string TagValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == '"') out += '\\';
        out += (unsigned char)c < 0x20 ? ' ' : c;
    }
    return out;
}

static void AddTag(std::string& out, const char* name, const std::string& value) {
    out += '[';
    out += name;
    out += " \"" + TagValue(value) + "\"]\n";
}

// The computer's value for the side that moved in pawns, or the mate it sees as M and
// the number of its moves: "+0.35/7", "-1.20/9", "+M2/5". Integers only, so that no
// locale puts a comma in.
static std::string ValueComment(const SCOREMOVE& m) {
    if (m.kind == BOOKMOVE) return "{book}";
    int v = m.value, size = v < 0 ? -v : v;
    std::string text = v < 0 ? "{-" : "{+";
    if (size > KNOWNMATE) {
        int depth = (MATESCORE - size) / MATEPLY;
        text += 'M';
        text += std::to_string((depth + 1) / 2);
    } else {
        int hundredths = (size * 100 + 128) / 256;
        text += std::to_string(hundredths / 100);
        text += hundredths % 100 < 10 ? ".0" : ".";
        text += std::to_string(hundredths % 100);
    }
    text += '/';
    text += std::to_string(m.depth);
    return text + '}';
}

// Tokens joined by blanks in lines of at most 80 characters.
struct LINES {
    std::string text, line;
    void Add(const std::string& token) {
        if (!line.empty() && line.size() + 1 + token.size() > 80) {
            text += line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += token;
    }
    std::string End() {
        if (!line.empty()) text += line + "\n";
        return text;
    }
};

std::string WritePgn(const PGNTAGS& tags, bool gameover) {
    std::string result = GameResult(gameover), out;
    AddTag(out, "Event", tags.event);
    AddTag(out, "Site", tags.site);
    AddTag(out, "Date", tags.date);
    AddTag(out, "Round", tags.round);
    AddTag(out, "White", tags.white);
    AddTag(out, "Black", tags.black);
    AddTag(out, "Result", result);
    std::string start = FenText(Score.start);
    if (start != StartFen) {
        AddTag(out, "SetUp", "1");
        AddTag(out, "FEN", start);
    }
    out += '\n';

    std::vector<std::string> sans = ScoreSan();
    LINES lines;
    bool commented = false;
    for (size_t i = 0; i < sans.size(); i++) {
        // Black's move is numbered at the start and after a comment.
        std::string number = std::to_string(ScoreMoveNumber(i));
        if (ScoreMover(i) == white)
            lines.Add(number + ".");
        else if (i == 0 || commented)
            lines.Add(number + "...");
        lines.Add(sans[i]);
        const SCOREMOVE& m = Score.moves[i];
        commented = m.kind != USERMOVE;
        if (commented) lines.Add(ValueComment(m));
    }
    lines.Add(result);
    return out + lines.End();
}

// ---------------------------------------------------------------------------------------
// Reading.
// ---------------------------------------------------------------------------------------
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Ends a symbol: blanks and the characters that begin or end something else.
bool EndsSymbol(char c) {
    return IsBlank(c) || std::string_view("{}()[];$\"").find(c) != std::string_view::npos;
}

// A move's text as a message shows it: printable, and not too long to read.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 24)) out += c >= 0x20 && c < 0x7f ? c : '?';
    if (text.size() > 24) out += "...";
    return out;
}

class READER {
public:
    // Only the first MAXPGNTEXT characters are read; a game that runs on past them is
    // not read whole.
    explicit READER(std::string_view text)
        : t(text.substr(0, MAXPGNTEXT)), cut(text.size() > MAXPGNTEXT) {
        if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    }
    bool Read(PGNERROR& error);

private:
    std::string_view t;
    bool cut;
    size_t at = 0;
    bool linestart = true;
    std::string fen;
    bool started = false;
    PGNERROR* err = nullptr;

    bool Fail(const char* reason, const std::string& detail = "") {
        err->reason = reason;
        err->detail = detail;
        return false;
    }
    char Peek() const { return at < t.size() ? t[at] : 0; }
    bool AtEnd() const { return at >= t.size(); }
    void SkipLine() {
        while (!AtEnd() && t[at] != '\n') at++;
    }
    void SkipBlanksAndComments();
    void SkipComment();
    void SkipVariation();
    bool ReadTag();
    bool Start();
    bool Symbol(std::string_view symbol, bool& over);
    bool PlayText(std::string_view text);
};

void READER::SkipComment() {
    size_t end = t.find('}', at);
    at = end == std::string_view::npos ? t.size() : end + 1;
}

void READER::SkipBlanksAndComments() {
    while (!AtEnd()) {
        char c = t[at];
        if (c == '\n') {
            linestart = true;
            at++;
            continue;
        }
        if (IsBlank(c)) {
            at++;
            continue;
        }
        if (c == '%' && linestart) {
            SkipLine();
        } else if (c == ';') {
            SkipLine();
        } else if (c == '{') {
            SkipComment();
        } else {
            return;
        }
        linestart = false;
    }
}

// A variation and the variations inside it, with their comments (a ')' in a comment
// closes nothing).
void READER::SkipVariation() {
    int depth = 0;
    while (!AtEnd()) {
        char c = t[at];
        if (c == '{') {
            SkipComment();
            continue;
        }
        if (c == ';') {
            SkipLine();
            continue;
        }
        at++;
        if (c == '(') depth++;
        if (c == ')' && --depth == 0) return;
    }
}

// [Name "value"]: FEN kept, the rest only read. A tag that does not close ends at the
// end of its line.
bool READER::ReadTag() {
    at++;
    size_t name = at;
    while (!AtEnd() && (std::isalnum((unsigned char)t[at]) || t[at] == '_')) at++;
    std::string_view tagname = t.substr(name, at - name);
    while (!AtEnd() && (t[at] == ' ' || t[at] == '\t')) at++;
    std::string value;
    if (Peek() == '"') {
        for (at++; !AtEnd() && t[at] != '"' && t[at] != '\n'; at++) {
            if (t[at] == '\\' && at + 1 < t.size()) at++;
            value += t[at];
        }
    }
    while (!AtEnd() && t[at] != ']' && t[at] != '\n') at++;
    if (Peek() == ']') at++;
    if (tagname == "FEN") fen = value;
    err->recognised = true;
    return true;
}

// The start position: the FEN tag's, else the initial one.
bool READER::Start() {
    POSITION start;
    std::string why;
    if (!ParseFen(fen.empty() ? StartFen : fen, start, &why)) return Fail(why.c_str());
    if (const char* refusal = PositionRefusal(start)) return Fail(refusal);
    PutPosition(start);
    ScoreStartAt(start);
    started = true;
    return true;
}

// The move's number as the message names it: "12." for White, "12..." for Black.
std::string Numbered(std::string_view text) {
    std::string number = std::to_string(ScoreMoveNumber(Score.played));
    return number + (ScoreMover(Score.played) == white ? ". " : "... ") + Shown(text);
}

bool READER::PlayText(std::string_view text) {
    if (MoveNo >= MAXGAMEPLIES) return Fail(TR_NOOP("PGN: the game is too long"));
    MOVETYPE move;
    switch (ReadMoveText(text, move)) {
        case NOSUCHMOVE: return Fail(TR_NOOP("Illegal move %s"), Numbered(text));
        case AMBIGUOUSMOVE: return Fail(TR_NOOP("Ambiguous move %s"), Numbered(text));
        case MOVEFOUND: break;
    }
    err->recognised = true;
    PlayRecordMove(move);
    ScorePlayed(move);
    return true;
}

bool IsResult(std::string_view s) {
    return s == "1-0" || s == "0-1" || s == "1/2-1/2" || s == "*";
}

// One symbol of the movetext: a result ends the game (over), a move number and
// annotation glyphs are passed over, anything else is a move.
bool READER::Symbol(std::string_view s, bool& over) {
    if (IsResult(s)) {
        over = true;
        return true;
    }
    size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') digits++;
    if (digits > 0 && digits < s.size() && s[digits] == '.') {
        err->recognised = true;
        s.remove_prefix(digits);
    }
    while (!s.empty() && s.front() == '.') s.remove_prefix(1);
    if (s.find_first_not_of("!?") == std::string_view::npos) return true;
    return PlayText(s);
}

bool READER::Read(PGNERROR& error) {
    err = &error;
    for (;;) {
        SkipBlanksAndComments();
        if (Peek() != '[') break;
        ReadTag();
        linestart = false;
    }
    if (!Start()) return false;
    bool over = false;
    while (!over) {
        SkipBlanksAndComments();
        linestart = false;
        char c = Peek();
        if (AtEnd() || c == '[') break; // the next game's tags: this one had no result
        if (c == '(') {
            SkipVariation();
        } else if (c == ')' || c == '}' || c == '"' || c == ']') { // stray: passed over
            at++;
        } else if (c == '$') {
            for (at++; !AtEnd() && std::isdigit((unsigned char)t[at]);) at++;
        } else {
            size_t from = at;
            while (!AtEnd() && !EndsSymbol(t[at])) at++;
            if (!Symbol(t.substr(from, at - from), over)) return false;
        }
    }
    if (!error.recognised) return Fail(TR_NOOP("No game found"));
    if (!over && AtEnd() && cut) return Fail(TR_NOOP("PGN: the game is too long"));
    return true;
}

} // namespace

bool ReadPgn(std::string_view text, PGNERROR* error) {
    PGNERROR local;
    PGNERROR& e = error ? *error : local;
    e = PGNERROR();
    GAMESTATE saved;
    saved.Save();
    GAMESCORE score = Score;
    // The score is told about once, when it is the game or the old one again.
    void (*hook)() = ScoreHook;
    ScoreHook = nullptr;
    READER reader(text);
    bool read = reader.Read(e);
    if (!read) {
        saved.Restore();
        Score = score;
    }
    ScoreHook = hook;
    if (hook) hook();
    return read;
}
