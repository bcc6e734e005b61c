// The command line of `quendal`: the options a desktop program answers without opening a
// window, and the game to start with (what the file manager passes for a double click).
#pragma once

#include <cstdio>
#include <string>

// The program's version, as --version prints it.
inline constexpr char QUENDALVERSION[] = QUENDAL_VERSION;

struct CommandLine {
    bool exit = false; // the options are answered: end with `status`, no window
    int status = 0;    // 0 after --help or --version, 2 after a bad command line
    std::string file;  // a game to open at start; empty for a new game
};

// Reads argv: "-h"/"--help" and "--version" print on `out` and ask to exit with 0; an
// unknown option or a second file name is reported on `err` and asks to exit with 2; "--"
// ends the options, so that a file name may start with '-'.
CommandLine ParseCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);
