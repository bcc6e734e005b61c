// The application: starts the window system, makes the main window and runs the loop.
//
//   class TQdl : public Application {
//       void InitMainWindow() override { MainWindow = new TQdlWindow(nullptr, "..."); }
//   };
//   int main(int argc, char** argv) { TQdl app("QdlApp", argc, argv); return app.Run(); }
#pragma once

#include "platform/messages.h"

#include <cstddef>
#include <string>

// Starts the window system once (Qt, the screen font); later calls do nothing. Every
// function of the layer calls it when needed, so tests need not.
void InitPlatform(int argc, char** argv);
void InitPlatform();

// A window's surfaces are fresh memory, whose every page costs a fault at its first
// touch. A program that knows how many bytes its first window's surfaces take (at one
// device pixel per pixel) says so before the window system starts, and those pages are
// faulted in on another processor while it starts; the first window's surfaces are laid
// out in them. Later calls do nothing; the pixels are the same either way.
void ReserveSurfaceMemory(size_t bytes);

// TRUE on a platform without a screen (QT_QPA_PLATFORM=offscreen): tests.
BOOL IsOffscreenPlatform();

// The program's own scale in percent (100, 150 or 200; anything else reads as 100) on
// top of the screen's: every window, menu, dialog and text at once, in logical pixels as
// before. Window surfaces are remade at the new device scale and repainted; bitmaps
// loaded before keep their scale (load them again for the sharp artwork).
void SetProgramScale(int percent);
int ProgramScale();

class Application {
public:
    Application(const char* name, int argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // InitInstance, then the message loop (get, translate accelerators of
    // `AcceleratorTable` for the main window, translate, dispatch) until the main window
    // is destroyed. Answers the exit code; the main window object is deleted.
    int Run();

    // Default: InitMainWindow, then Create and show MainWindow.
    virtual void InitInstance();
    // Must set MainWindow (a window without parent).
    virtual void InitMainWindow() = 0;

    std::string Name;
    Window* MainWindow = nullptr;
    HACCEL AcceleratorTable = nullptr;
    int Status = 0;
};
