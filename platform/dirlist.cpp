/*
 * Turns text typed into a file dialog into a directory, pattern or file, and lists directories.
 * InterpretFileInput splits the text at its last slash, has ResolvePath make the directory part
 * absolute, then asks the file system whether the rest names a directory. ListDirectory takes an
 * absolute path and a pattern, and filters and sorts what it finds. No state is kept between
 * calls.
 */
#include "platform/dirlist.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    auto lowerLess = [](char x, char y) { return Lower(x) < Lower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
        return false;
    return a < b; // same letters: a fixed order all the same
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The root already ends in its slash; without this case "/" and "a" would give "//a".
std::string Join(const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
}

} // namespace

bool MatchesPattern(const char* name, const char* pattern) {
    // Greedy match with one backtrack point: the last '*' seen.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || Lower(*pattern) == Lower(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // The last star takes one more character and the pattern after it starts over. With
            // "*.CHS" and "game.chs" the star grows four times, to "game", before the dot fits.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

bool ListDirectory(const std::string& directory, const char* pattern, DirectoryListing* out) {
    out->files.clear();
    out->directories.clear();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir) return false;
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        // This drops "." and ".." as well; ".." is put back after the sort.
        if (name.empty() || name[0] == '.') continue;
        struct stat st;
        if (stat(Join(directory, name).c_str(), &st) != 0) continue; // a dangling link
        if (S_ISDIR(st.st_mode))
            out->directories.push_back(name);
        else if (S_ISREG(st.st_mode) && MatchesPattern(name.c_str(), pattern))
            out->files.push_back(name);
    }
    std::sort(out->files.begin(), out->files.end(), LessIgnoringCase);
    std::sort(out->directories.begin(), out->directories.end(), LessIgnoringCase);
    // Put in after sorting, which would place a name such as "-old" before it. Resolving first
    // makes "//" count as the root too.
    if (ResolvePath("/", directory) != "/") out->directories.insert(out->directories.begin(), "..");
    return true;
}

std::string CurrentDirectory() {
    // With a null buffer getcwd allocates by malloc, hence free.
    std::unique_ptr<char, void (*)(void*)> cwd(getcwd(nullptr, 0), std::free);
    return cwd ? std::string(cwd.get()) : std::string("/");
}

// From "/games", "../art//x/." pushes and pops "games", skips the empty part and ".", and gives
// "/art/x". A ".." at the root stays there.
std::string ResolvePath(const std::string& directory, const std::string& path) {
    std::string full;
    if (path.starts_with("/")) {
        full = path;
    } else if (path == "~" || path.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        // Without HOME, "~/a" becomes "//a", which the splitting below reduces to "/a".
        full = std::string(home ? home : "/") + path.substr(1);
    } else {
        full = directory + "/" + path;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t slash = full.find('/', start);
        if (slash == std::string::npos) slash = full.size();
        std::string part = full.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    return result.empty() ? "/" : result;
}

FileInput InterpretFileInput(const std::string& directory, const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {FileInputKind::Empty, directory, "", ""};
    std::string typed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // Without the slash, "~" would be taken for a name in the dialog's directory.
    if (typed == "~") typed = "~/";

    size_t slash = typed.rfind('/');
    // The slash is kept so that "/a" gives "/", not an empty part, which stands for the dialog's
    // directory.
    std::string dirPart = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? typed : typed.substr(slash + 1);
    std::string dir = ResolvePath(directory, dirPart.empty() ? "." : dirPart);

    // Tested before the wildcards, so an existing directory with '*' in its name is entered, not
    // used as a pattern.
    if (name.empty() || name == "." || name == ".." || IsDirectory(Join(dir, name)))
        return {FileInputKind::Directory, ResolvePath(dir, name.empty() ? "." : name), "", ""};
    if (name.find_first_of("*?") != std::string::npos)
        return {FileInputKind::Pattern, dir, name, ""};
    std::string path = Join(dir, name);
    // Counted in bytes: 159 fit, 160 are too long. The file need not exist.
    FileInputKind kind =
        path.size() <= size_t(MAX_FILE_PATH) ? FileInputKind::File : FileInputKind::TooLong;
    return {kind, dir, name, path};
}
