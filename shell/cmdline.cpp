/*
 * Turns argv into a CommandLine in one pass from left to right. The first argument that settles
 * the outcome ends the pass, so --help before an unknown option exits with 0, while --help after
 * it is not reached and the status is 2.
 */
#include "shell/cmdline.h"

#include <cstring>

static const char USAGE[] =
    "Usage: quendal [OPTION]... [GAME]\n"
    "Play chess against the computer.\n"
    "\n"
    "GAME is a game to start with: a saved game (*.CHS), restored as File > Restore\n"
    "does, or a PGN file (*.pgn), imported as File > Import PGN does.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

static CommandLine Refuse(std::FILE* err, const char* what, const char* arg) {
    std::fprintf(err, "quendal: %s '%s'\nTry 'quendal --help' for more information.\n", what, arg);
    return {true, 2, {}};
}

CommandLine ParseCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        // Just the first "--" is swallowed: "-- -x.pgn" gives the file "-x.pgn", and a second "--"
        // would itself be taken as a file name.
        if (options && std::strcmp(arg, "--") == 0) {
            options = false;
        } else if (options && (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0)) {
            std::fputs(USAGE, out);
            return {true, 0, {}};
        } else if (options && std::strcmp(arg, "--version") == 0) {
            std::fprintf(out, "quendal %s\n", QUENDALVERSION);
            return {true, 0, {}};
        } else if (options && arg[0] == '-' && arg[1] != 0) {
            // A lone "-" has no second character, so it does not get here and counts as a file
            // name.
            return Refuse(err, "unknown option", arg);
        } else if (!line.file.empty()) {
            return Refuse(err, "one game at a time; also given:", arg);
        } else {
            line.file = arg;
        }
    }
    return line;
}
