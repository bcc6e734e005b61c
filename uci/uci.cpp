/*
 * Turns protocol lines into changes of the options, the position or a search. Lines wait in a
 * locked queue, so the thread that reads input and the one that runs commands meet only there;
 * UciLoop takes them out one by one and UciCommand parses each and acts on it. All answers,
 * complaints included, leave through UciSend. setoption only stores its values: the opening
 * library is loaded when EnsureBook is called. UciReset empties the queue and clears the end mark,
 * so it has to run before a reader starts.
 */
#include "uci/uci.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

#include "game/book.h"
#include "uci/ucimove.h"
#include "uci/ucisearch.h"

bool UciQuit;
int16_t OwnBook = 1;
std::string BookFile;

// ---------------------------------------------------------------------------------------
// Input queue.
// ---------------------------------------------------------------------------------------

static std::mutex inputlock;
static std::condition_variable inputready;
static std::deque<std::string> inputlines; // guarded by inputlock
static std::atomic<bool> inputended;       // no more lines will come
// Changed only with inputlock held, together with the deque, so the two agree whenever the lock is
// free.
static std::atomic<int> inputcount;        // inputlines.size(), readable without the lock

static void Enqueue(std::string line) {
    {
        std::lock_guard<std::mutex> hold(inputlock);
        inputlines.push_back(std::move(line));
        inputcount.store(int(inputlines.size()), std::memory_order_release);
    }
    // The lock is released first, so the woken thread does not have to wait for it again.
    inputready.notify_one();
}

// Strips the line end, whether "\n" or "\r\n". A pushed line can therefore never equal
// DROPPEDLINE; the marker has to go through Enqueue directly.
void UciPush(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    Enqueue(std::move(line));
}

// A line may be spread over several reads and a read may hold several lines, so line keeps the
// unfinished piece between reads. After "go dep" and then "th 5\nstop\n" the queue gets "go depth
// 5" and "stop".
void UciReadInput(int fd) {
    std::string line;
    bool dropping = false; // the rest of an overlong line is skipped up to its newline
    // Static, so the 64 KB stay off the thread's stack; two calls must not run at the same time,
    // as they would share it.
    static char chunk[1 << 16];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        // A signal that interrupts the read is not the end of the input. Any other error is
        // treated like the end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        const char *p = chunk, *end = chunk + n;
        while (p < end) {
            const char* newline = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = newline ? newline : end;
            if (!dropping) {
                line.append(p, size_t(stop - p));
                // Tested after each piece, so line never holds more than MAXINPUTLINE plus one
                // chunk. A line of exactly 1048576 bytes is still kept, one more byte drops it.
                if (line.size() > MAXINPUTLINE) {
                    dropping = true;
                    std::string().swap(line); // its memory too
                    // Queued as soon as the limit is passed, not at the newline, so the marker
                    // keeps its place among the lines and is sent once for each overlong line.
                    Enqueue(DROPPEDLINE);
                }
            }
            if (newline) {
                if (!dropping) UciPush(std::move(line));
                // Also puts the string, whose content may have been moved away, back into a known
                // empty state.
                line.clear();
                dropping = false;
            }
            p = newline ? newline + 1 : end;
        }
    }
    // A last line without a newline still counts. An overlong one has already been reported by its
    // marker.
    if (!dropping && !line.empty()) UciPush(std::move(line));
    UciEndInput();
}

void UciEndInput() {
    {
        std::lock_guard<std::mutex> hold(inputlock);
        // Set under the lock although it is atomic: otherwise UciPeekLine could test its
        // condition, miss the notification sent just then and sleep for ever.
        inputended = true;
    }
    inputready.notify_one();
}

int UciPending() {
    return inputcount.load(std::memory_order_acquire) > 0;
}

bool UciInputEnded() {
    return inputended.load();
}

bool UciPeekLine(std::string* line, bool wait) {
    std::unique_lock<std::mutex> hold(inputlock);
    // The condition is tested again after every wake-up, so a spurious one does no harm.
    if (wait) inputready.wait(hold, [] { return !inputlines.empty() || inputended; });
    // The empty queue decides, not inputended, so lines queued before the end are still delivered.
    if (inputlines.empty()) return false;
    *line = inputlines.front();
    return true;
}

void UciDropLine() {
    std::lock_guard<std::mutex> hold(inputlock);
    if (!inputlines.empty()) inputlines.pop_front();
    inputcount.store(int(inputlines.size()), std::memory_order_release);
}

// ---------------------------------------------------------------------------------------
// Output.
// ---------------------------------------------------------------------------------------

void UciSend(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void UciInfo(const std::string& text) {
    UciSend("info string " + text);
}

// ---------------------------------------------------------------------------------------
// Parsing.
// ---------------------------------------------------------------------------------------

static std::vector<std::string_view> SplitWords(std::string_view line) {
    // The words are views into the caller's text, not copies: they hold only as long as that text
    // does, and SetOption computes offsets from their addresses.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

static UCICMD CommandOf(std::string_view word) {
    static const struct {
        const char* word;
        UCICMD cmd;
    } commands[] = {{"uci", cmduci},           {"debug", cmddebug},
                    {"isready", cmdisready},   {"setoption", cmdsetoption},
                    {"register", cmdregister}, {"ucinewgame", cmdnewgame},
                    {"position", cmdposition}, {"go", cmdgo},
                    {"stop", cmdstop},         {"ponderhit", cmdponderhit},
                    {"quit", cmdquit}};
    for (const auto& c : commands)
        if (word == c.word) return c.cmd;
    return cmdnone;
}

// Words from up to but not including to, with one blank between them however many the line had. A
// to past the end is allowed.
static std::string Joined(const std::vector<std::string_view>& words, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < words.size(); i++) {
        if (!text.empty()) text += ' ';
        text += words[i];
    }
    return text;
}

// At most the first 60 characters of a text, to quote it.
static std::string Quoted(const std::string& text) {
    return "'" + (text.size() > 60 ? text.substr(0, 60) + "..." : text) + "'";
}

// For "foo go depth 5" it reports 'foo' as ignored, returns cmdgo and leaves "depth" and "5" in
// words. A blank line gives cmdnone without a report. With cmdnone, words is left untouched.
UCICMD ParseCommand(std::string_view line, std::vector<std::string_view>* words, bool report) {
    std::vector<std::string_view> all = SplitWords(line);
    size_t first = 0;
    while (first < all.size() && CommandOf(all[first]) == cmdnone) first++;
    if (report && first == all.size() && !all.empty())
        UciInfo("unknown command " + Quoted(Joined(all, 0, all.size())) + " ignored");
    else if (report && first > 0)
        UciInfo(Quoted(Joined(all, 0, first)) + " before " + std::string(all[first]) + " ignored");
    if (first == all.size()) return cmdnone;
    if (words) words->assign(all.begin() + first + 1, all.end());
    return CommandOf(all[first]);
}

// ---------------------------------------------------------------------------------------
// Options.
// ---------------------------------------------------------------------------------------

static constexpr int HASHDEFAULT = 1, HASHMAX = 65536; // megabytes; there is no table
// A flag of its own is needed because an empty booklibpath is a valid choice too: with the default
// library both paths are equal before anything was loaded.
static bool bookloaded;                                // the library of booklibpath is loaded
static std::string booklibpath;

int16_t EnsureBook() {
    if (!bookloaded || booklibpath != BookFile) {
        // Path and flag are set before loading, so a library that yields nothing is not loaded
        // again at every call, only after BookFile changes or UciReset.
        booklibpath = BookFile;
        bookloaded = true;
        if (BookFile.empty())
            ResetOpening();
        else
            ResetOpening(BookFile);
    }
    return Openings && Openings[0] == 255 && OpeningsSize > 1;
}

// Setting bit 0x20 turns an ASCII capital into its small letter: 'O' is 0x4F and becomes 0x6F,
// 'o'. The lengths are compared first so that std::equal cannot run past the end of b.
static bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

static void ShowOptions() {
    UciSend("option name OwnBook type check default true");
    UciSend("option name BookFile type string default <empty>");
    UciSend("option name Hash type spin default " + std::to_string(HASHDEFAULT) + " min 1 max " +
            std::to_string(HASHMAX));
}

// setoption name <name> [value <value>]: the name may have blanks, and so may the value
// (a path), which is taken as the rest of the line.
static void SetOption(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.empty() || words[0] != "name") {
        UciInfo("setoption: expected 'name'");
        return;
    }
    // v ends at the word "value", or at words.size() when there is none; the value then stays
    // empty.
    size_t v = 1;
    while (v < words.size() && words[v] != "value") v++;
    std::string name = Joined(words, 1, v);
    std::string value;
    if (v + 1 < words.size()) {
        // Cut from the line itself, because Joined would shrink double blanks in a path. In
        // "setoption name BookFile value /a b/c.bin" the value runs from offset 30 to 40. This
        // needs words to be views into this same line.
        size_t start = size_t(words[v + 1].data() - line.data());
        size_t end = size_t(words.back().data() + words.back().size() - line.data());
        value = std::string(line.substr(start, end - start));
    }
    if (SameText(name, "OwnBook")) {
        if (SameText(value, "true"))
            OwnBook = 1;
        else if (SameText(value, "false"))
            OwnBook = 0;
        else
            UciInfo("setoption: OwnBook is true or false, not '" + value + "'");
    } else if (SameText(name, "BookFile")) {
        std::string path = value == "<empty>" ? "" : value;
        // A FIFO or a terminal would make reading the book wait for ever.
        struct stat st;
        // A path that does not exist is accepted here, since only a successful stat can refuse it.
        if (!path.empty() && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            UciInfo("setoption: BookFile " + Quoted(path) + " is not a regular file; unchanged");
        else
            BookFile = path;
    } else if (SameText(name, "Hash")) { // there is no table: a size is only checked
        long size = std::strtol(value.c_str(), nullptr, 10);
        // The digit test refuses the signs, blanks and trailing text that strtol would let
        // through. A number too large for long comes back as LONG_MAX and fails the range test.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
            size < 1 || size > HASHMAX)
            UciInfo("setoption: Hash is a number from 1 to " + std::to_string(HASHMAX) + ", not '" +
                    value + "'");
    } else {
        UciInfo("setoption: no option '" + name + "'");
    }
}

// ---------------------------------------------------------------------------------------
// Position.
// ---------------------------------------------------------------------------------------

static void SetPosition(const std::vector<std::string_view>& words) {
    // m ends at the word "moves", or at words.size(), in which case the loop over the moves below
    // does not run.
    size_t m = 0;
    while (m < words.size() && words[m] != "moves") m++;
    if (words.empty() || (words[0] != "startpos" && words[0] != "fen")) {
        UciInfo("position: expected startpos or fen; the position is unchanged");
        return;
    }
    std::string why;
    if (words[0] == "fen") {
        if (!SetFenPosition(Joined(words, 1, m), &why)) {
            UciInfo("position: " + why + "; the position is unchanged");
            return;
        }
    } else {
        if (m > 1) UciInfo("position: '" + Joined(words, 1, m) + "' after startpos ignored");
        SetStartPosition();
    }
    // Each move is looked up in the position the previous one left, so finding and playing must
    // alternate. At a bad move the earlier ones stay played.
    for (size_t i = m + 1; i < words.size(); i++) {
        MOVETYPE move;
        if (!FindUciMove(words[i], &move, &why)) {
            UciInfo("position: " + why + "; the moves from there on are not played");
            return;
        }
        PlayGameMove(move);
    }
}

// ---------------------------------------------------------------------------------------
// Commands.
// ---------------------------------------------------------------------------------------

void UciCommand(std::string_view line) {
    // Tested before parsing: SplitWords does not treat a newline as a blank, so the marker would
    // be reported as an unknown command.
    if (line == DROPPEDLINE) {
        UciInfo("an input line longer than " + std::to_string(MAXINPUTLINE) + " bytes was dropped");
        return;
    }
    std::vector<std::string_view> words;
    switch (ParseCommand(line, &words, true)) {
        case cmdnone: return;
        case cmduci:
            UciSend("id name Quendal");
            UciSend("id author the Quendal developers");
            ShowOptions();
            UciSend("uciok");
            return;
        case cmddebug:
            if (words.size() != 1 || (words[0] != "on" && words[0] != "off"))
                UciInfo("debug: expected on or off");
            return;
        case cmdisready: UciSend("readyok"); return;
        case cmdsetoption: SetOption(line, words); return;
        case cmdregister: UciInfo("register: no registration is needed"); return;
        case cmdnewgame: SetStartPosition(); return;
        case cmdposition: SetPosition(words); return;
        case cmdgo: {
            std::vector<std::string> complaints;
            GOLIMITS go = ParseGo(words, &complaints);
            // Sent before RunGo, so the complaints come ahead of the search's own output.
            for (const std::string& c : complaints) UciInfo(c);
            RunGo(go);
            return;
        }
        case cmdstop:
        case cmdponderhit: return; // no search runs: the answer has gone already
        case cmdquit: UciQuit = true; return;
    }
}

void UciLoop() {
    std::string line;
    while (!UciQuit) {
        if (!UciPeekLine(&line, true)) break;
        // Taken away before it is carried out: during a go the front of the queue must be the next
        // command, not the go itself, or UciPending would report a line at once.
        UciDropLine();
        UciCommand(line);
    }
    UciQuit = true;
}

void UciReset() {
    {
        std::lock_guard<std::mutex> hold(inputlock);
        inputlines.clear();
        inputended = false;
        inputcount.store(0);
    }
    UciQuit = false;
    OwnBook = 1;
    BookFile.clear();
    // Makes the next EnsureBook load again even if BookFile is still empty.
    bookloaded = false;
    booklibpath.clear();
    SetStartPosition();
}
