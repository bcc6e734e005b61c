// What the display tests share: a board window offscreen with a position on it, the
// beeps, message boxes and error reports captured, a log of the areas flushed to the
// screen, and pixel reads of the board and the panel.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "display/boardwindow.h"
#include "display/display.h"
#include "display/drag.h"
#include "display/info.h"
#include "display/layout.h"
#include "platform/drawing.h"
#include "platform/msgbox.h"
#include "platform/simulate.h"
#include "platform/sound.h"
#include "tests/display/pngwrite.h"
#include "tests/engine/helpers.h"

// An area flushed to the screen.
struct Flush {
    HWND window;
    RECT area;
};

class DisplayTest : public ::testing::Test {
protected:
    static inline std::vector<Flush> flushes;
    static inline int beeps = 0;

    void SetUp() override {
        beeps = 0;
        SetBeepHook([](unsigned) { beeps++; });
        SetMessageBoxHook([this](HWND, const char* text, const char* caption, UINT) {
            boxes.push_back(std::string(caption) + ": " + text);
            return 1;
        });
        ResetDisplayGlobals();
        Level = normal;
        window = new TBoardWindow(nullptr, "Quendal");
        // Its height counts a menu bar, which this window has not: the client area is then
        // as high as the main window's.
        window->Attr.H -= GetSystemMetrics(SM_CYMENU);
        ASSERT_TRUE(window->Create());
        ShowWindow(window->HWindow(), SW_SHOW);
        Pump();
        Position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        StartLog();
    }

    void TearDown() override {
        DragEnd(TRUE); // a test that stopped half-way leaves no drag to the next one
        SetFlushHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetBeepHook(nullptr);
        window->Destroy();
        delete window;
    }

    // A new position, drawn fresh as a new game draws it.
    void Position(const std::string& fen) {
        LoadFen(fen);
        for (BOARDTYPE& square : Board) square.attacked = 0;
        ClearDisplay();
        InitDisplay();
        PrintBoard();
    }

    // Lets Qt deliver what is pending (the window being shown, without which nothing
    // drawn reaches the screen), then dispatches what waits in the queue (the first paints).
    static void Pump() {
        ProcessPendingEvents();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }

    void StartLog() {
        flushes.clear();
        SetFlushHook([](HWND hwnd, const RECT& area) { flushes.push_back({hwnd, area}); });
    }

    // The squares of the board that some flush of the main window since StartLog touched.
    std::set<int> SquaresTouched() const {
        std::set<int> squares;
        for (const Flush& f : flushes) {
            if (f.window != hWndMain) continue;
            for (int sq = 0; sq < 0x78; sq++) {
                if (!OnBoard(sq)) continue;
                POINT p = GetSquareXY(sq);
                if (f.area.left < p.x + SQUARESIZE && p.x < f.area.right &&
                    f.area.top < p.y + SQUARESIZE && p.y < f.area.bottom)
                    squares.insert(sq);
            }
        }
        return squares;
    }

    static COLORREF Pixel(HWND hwnd, int x, int y) {
        HDC dc = GetDC(hwnd);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(hwnd, dc);
        return c;
    }
    static COLORREF Pixel(int x, int y) { return Pixel(hWndMain, x, y); }

    // The pixels of an area of a window, row by row.
    static std::vector<COLORREF> Area(HWND hwnd, const RECT& r) {
        std::vector<COLORREF> pixels;
        HDC dc = GetDC(hwnd);
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(hwnd, dc);
        return pixels;
    }
    static std::vector<COLORREF> SquarePixels(int square) {
        POINT p = GetSquareXY(square);
        return Area(hWndMain, RECT{p.x, p.y, p.x + SQUARESIZE, p.y + SQUARESIZE});
    }
    static std::vector<COLORREF> BoardPixels() {
        return Area(hWndMain,
                    RECT{0, 0, BORDERSIZE * 2 + BOARDFRAMESIZE, BORDERSIZE * 2 + BOARDFRAMESIZE});
    }

    // A window as a person sees it (its surface with its children over it, the main
    // window by default) into a PNG file.
    void Screenshot(const std::string& path, HWND hwnd = nullptr) const {
        if (!hwnd) hwnd = hWndMain;
        RECT client;
        GetClientRect(hwnd, &client);
        std::vector<uint32_t> image(size_t(client.right) * size_t(client.bottom));
        Compose(hwnd, 0, 0, client, image);
        ASSERT_TRUE(pngwrite::Write(path, client.right, client.bottom, image)) << path;
    }

    TBoardWindow* window = nullptr;
    std::vector<std::string> boxes;

private:
    static void Compose(HWND hwnd, int x0, int y0, const RECT& whole,
                        std::vector<uint32_t>& image) {
        RECT r;
        GetClientRect(hwnd, &r);
        HDC dc = GetDC(hwnd);
        for (int y = 0; y < r.bottom; y++)
            for (int x = 0; x < r.right; x++) {
                int ix = x0 + x, iy = y0 + y;
                if (ix < 0 || iy < 0 || ix >= whole.right || iy >= whole.bottom) continue;
                image[size_t(iy) * size_t(whole.right) + size_t(ix)] = GetPixel(dc, x, y);
            }
        ReleaseDC(hwnd, dc);
        for (Window* child : hwnd->Children())
            Compose(child, x0 + child->Attr.X, y0 + child->Attr.Y, whole, image);
    }
};
