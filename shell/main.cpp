// The entry point: the command line first (--help and --version need no window), then
// the application "QdlApp" runs until its main window closes.
#include <cstdio>

#include "platform/application.h"
#include "shell/cmdline.h"
#include "shell/quendal.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(argc, argv, stdout, stderr);
    if (line.exit) return line.status;
    // The main window's surfaces (its client area, the board, the panel's fields and the
    // arrange palette) take 1.32 MiB at 100 %.
    ReserveSurfaceMemory(1408 * 1024);
    // The window system sees the program's name only: a game's file name must not be
    // taken for one of its options.
    TQdl app("QdlApp", 1, argv);
    app.StartFile = line.file;
    return app.Run();
}
