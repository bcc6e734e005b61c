// What the program's own file dialogs need of the file system: directory listings
// filtered by a pattern, moving between directories, and reading a typed name.
// There are no drives: every path is a POSIX path, absolute once resolved.
#pragma once

#include <string>
#include <vector>

// Longest path a file dialog hands back (its buffer holds 160 characters).
constexpr int MAX_FILE_PATH = 159;

// Whether `name` matches `pattern`: '*' any run of characters, '?' one character,
// letters compared without regard to case (so "*.CHS" finds "game.chs" too).
bool MatchesPattern(const char* name, const char* pattern);

struct DirectoryListing {
    std::vector<std::string> files;       // names of files matching the pattern, sorted
    std::vector<std::string> directories; // ".." first (but not at "/"), then the sorted
                                          // subdirectory names
};

// Lists `directory` (an absolute path); hidden entries (".name") are left out. Answers
// false, with an empty listing, when the directory cannot be read.
bool ListDirectory(const std::string& directory, const char* pattern, DirectoryListing* out);

// The process's current directory, or "/" when it cannot be told.
std::string CurrentDirectory();

// `path` taken from `directory` when it is relative ("~" is the home directory) and
// with ".", ".." and repeated slashes worked out, without touching the file system.
std::string ResolvePath(const std::string& directory, const std::string& path);

// What a name typed into a file dialog asks for.
enum class FileInputKind {
    Empty,     // nothing typed
    Directory, // go to `directory`
    Pattern,   // list `directory` with the pattern `name`
    File,      // the file `path` (which fits MAX_FILE_PATH)
    TooLong,   // a file whose path would be longer than MAX_FILE_PATH
};

struct FileInput {
    FileInputKind kind;
    std::string directory; // resolved directory the input refers to
    std::string name;      // the pattern or file name without its directory
    std::string path;      // File: directory + "/" + name
};

// Reads the text of the file name field, relative to the dialog's `directory`: a
// name ending in '/' or naming an existing directory changes the directory, one with
// '*' or '?' sets the pattern (its directory part changes the directory too), any
// other names a file.
FileInput InterpretFileInput(const std::string& directory, const std::string& text);
