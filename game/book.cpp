#include "game/book.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/nodes.h"
#include "engine/random.h"
#include "game/small.h"

LIBTYPE Openings;
int OpeningsSize;
int16_t LibDepth;
int16_t OpCount;
int16_t Found;
void (*LibraryReport)(const char* message);
int16_t UseLib = 0;
int16_t LibNo = 0;

// The bytes behind Openings. A read file keeps exactly the bytes read, so that a walk
// beyond them is caught by the guards below (and by the address sanitizer in tests).
static std::vector<uint8_t> library = {0};

static bool InData(int i) {
    return i >= 0 && i < OpeningsSize;
}

static void SetLibrary(std::vector<uint8_t> bytes) {
    library = std::move(bytes);
    Openings = library.data();
    OpeningsSize = static_cast<int>(library.size());
}

// Directories from the environment count only when absolute: a relative one would make
// the file found depend on where the program happened to be started.
static bool Absolute(const std::string& dir) {
    return !dir.empty() && dir[0] == '/';
}

std::vector<std::string> LibraryDirs(const char* dataHome, const char* dataDirs, const char* home,
                                     const std::string& exeDir) {
    std::vector<std::string> dirs = {""};
    if (dataHome && Absolute(dataHome))
        dirs.push_back(std::string(dataHome) + "/quendal");
    else if (home && Absolute(home))
        dirs.push_back(std::string(home) + "/.local/share/quendal");
    std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(start, end - start);
        if (Absolute(dir)) dirs.push_back(dir + "/quendal");
        start = end + 1;
    }
    if (!exeDir.empty()) dirs.push_back(exeDir + "/../share/quendal");
    return dirs;
}

static std::string ExecutableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string FindLibraryFile() {
    for (const std::string& dir :
         LibraryDirs(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                     std::getenv("HOME"), ExecutableDir())) {
        std::string path = dir.empty() ? LIBFILENAME : dir + "/" + LIBFILENAME;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return "";
}

// Up to LIBSIZE bytes of the file; false when it cannot be read at all or is no plain
// file. Opened without blocking, so that a FIFO without a writer cannot make it wait.
static bool ReadLibraryFile(const std::string& path, std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    size_t count = 0;
    bytes.resize(LIBSIZE);
    while (ok && count < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + count, bytes.size() - count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        count += size_t(n);
    }
    close(fd);
    bytes.resize(count);
    return ok;
}

int16_t ResetOpening(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadLibraryFile(path, bytes)) {
        SetLibrary({0});
        if (LibraryReport) LibraryReport(LIBMISSING);
        return 0;
    }
    if (bytes.empty()) bytes.push_back(0);
    bytes[0] = 255; // the root: replies follow (the first moves), and it closes nothing
    SetLibrary(std::move(bytes));
    return 1;
}

int16_t ResetOpening() {
    return ResetOpening(FindLibraryFile());
}

int16_t PreviousLibNo() {
    int n = 0;
    do {
        if (!InData(--LibNo)) return 0;
        if (Openings[LibNo] & LIBLAST) n++;
        if (Openings[LibNo] & LIBREPLIES) n--;
    } while (n != 0);
    return 1;
}

int16_t FirstLibNo() {
    while (true) {
        if (!InData(LibNo - 1)) return 0;
        if (Openings[LibNo - 1] & LIBREPLIES) return 1;
        if (!PreviousLibNo()) return 0;
    }
}

int16_t NextLibNo(int skip) {
    if (!InData(LibNo)) return 0;
    if (Openings[LibNo] & LIBLAST) return FirstLibNo();
    int n = 0;
    do {
        if (Openings[LibNo] & LIBREPLIES) n++;
        if (Openings[LibNo] & LIBLAST) n--;
        if (!InData(++LibNo)) return 0;
    } while (n != 0);
    if (skip && Openings[LibNo] == LIBMARKER) return FirstLibNo();
    return 1;
}

void FindNode() {
    // Step 1. The first reply of the node matched last; the library must hold it.
    LibNo++;
    if (!InData(LibNo)) return;
    // Step 2. Every move of the game matched.
    if (Depth > LibDepth) {
        Found = 1;
        return;
    }
    // Step 3. The game's next move as an index in the generator's order.
    InitMovGen();
    OpCount = -1;
    do {
        MovGen();
        OpCount++;
        if (Next.movpiece == empty) return;
    } while (!EqMove(Next, MovTab[Depth]));
    // Step 4. Find that index among the replies.
    while ((Openings[LibNo] & LIBINDEX) != OpCount && !(Openings[LibNo] & LIBLAST))
        if (!NextLibNo(0)) return;
    // Step 5. Go on in its subtree, if the book line goes on.
    if ((Openings[LibNo] & ~LIBLAST) == OpCount + LIBREPLIES) {
        MakeMove(&MovTab[Depth]);
        FindNode();
        TakeBackMove(&MovTab[Depth - 1]);
    }
}

void CalcLibNo() {
    LibNo = 0;
    if (MoveNo >= UseLib) return;
    // Back to the start of the record; MovTab[-104] is always empty.
    LibDepth = Depth;
    while (MovTab[Depth].movpiece != empty && Depth > MOVTABFIRST) TakeBackMove(&MovTab[Depth]);
    // Only a game that began from the starting position is looked up (its start marker
    // carries content king).
    Found = 0;
    if (MovTab[Depth].content == king) {
        Depth++;
        FindNode();
        Depth--;
    }
    while (Depth < LibDepth) MakeMove(&MovTab[Depth + 1]);
    if (Found) {
        UseLib = 200;
    } else {
        UseLib = MoveNo;
        LibNo = 0;
    }
}

// Cumulative weights over 16 of the first seven choosable replies.
static const int ChoiceWeight[7] = {7, 10, 12, 13, 14, 15, 16};

static int16_t LeaveBook() {
    MainLine[0] = ZeroMove;
    LibNo = 0;
    UseLib = MoveNo;
    return 0;
}

int16_t FindOpeningMove() {
    int r = static_cast<int>((static_cast<int32_t>(Rand15()) * 16) / 32768);
    int p = 0;
    while (ChoiceWeight[p] <= r) p++;
    for (int i = 0; i < p; i++)
        if (!NextLibNo(1)) return LeaveBook();
    if (!InData(LibNo) || Openings[LibNo] == LIBMARKER) return LeaveBook();
    OpCount = Openings[LibNo] & LIBINDEX;
    InitMovGen();
    for (int i = 0; i <= OpCount; i++) MovGen();
    if (Next.movpiece == empty || IllegalMove(Next)) return LeaveBook();
    MainLine[0] = Next;
    MainLine[1] = ZeroMove;
    MainEvalu = 0;
    MaxDepth = 0;
    LegalMoves = 0;
    InitNode(&Nodes);
    return 1;
}
