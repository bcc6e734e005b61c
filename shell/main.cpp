// The entry point: the application "QdlApp" runs until its main window closes.
#include "shell/quendal.h"

int main(int argc, char** argv) {
    TQdl app("QdlApp", argc, argv);
    return app.Run();
}
