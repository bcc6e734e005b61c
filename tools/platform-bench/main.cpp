// platform-bench: what the search's poll and the board's drawing cost on this layer.
//
//   empty peek         PeekMessage on an empty queue, as the search polls after every
//                      move it tries (Qt gets its turn about once a millisecond, which
//                      the average includes)
//   flushed blit       GetDC, a 36 x 36 BitBlt of a piece, ReleaseDC: drawn and shown
//   Qt's turn          letting Qt deliver its pending events when there are none
//   memory blit        the same blit between two memory bitmaps, nothing shown
//   masked piece       a piece as the board draws it in memory: its mask with SRCAND,
//                      then the piece with SRCINVERT
//
//   platform-bench [peeks [blits]]      (QT_QPA_PLATFORM=offscreen works too)
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/simulate.h"
#include "platform/window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using Clock = std::chrono::steady_clock;

static double NanosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

static double EmptyPeek(HWND hwnd, long count) {
    MSG msg;
    int found = 0;
    auto start = Clock::now();
    for (long i = 0; i < count; ++i) found += PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE);
    double ns = NanosecondsSince(start) / double(count);
    if (found) std::printf("  (%d messages arrived meanwhile)\n", found);
    return ns;
}

// One turn of Qt with nothing to do, as a peek takes about once a millisecond.
static double QtTurn(long count) {
    auto start = Clock::now();
    for (long i = 0; i < count; ++i) ProcessPendingEvents();
    return NanosecondsSince(start) / 1000.0 / double(count);
}

// Draws a 36 x 36 piece through its mask to the squares of a board in memory in turn;
// answers microseconds each.
static double MaskedPieces(HDC target, HDC piece, HDC mask, long count) {
    auto start = Clock::now();
    for (long i = 0; i < count; ++i) {
        int square = int(i % 64);
        int x = (square % 8) * 36, y = (square / 8) * 36;
        BitBlt(target, x, y, 36, 36, mask, 0, 0, SRCAND);
        BitBlt(target, x, y, 36, 36, piece, 0, 0, SRCINVERT);
    }
    return NanosecondsSince(start) / 1000.0 / double(count);
}

// Blits a 36 x 36 piece to the squares of a board in turn; answers microseconds each.
static double Blits(HDC target, HWND shown, HDC source, long count) {
    auto start = Clock::now();
    for (long i = 0; i < count; ++i) {
        int square = int(i % 64);
        int x = (square % 8) * 36, y = (square / 8) * 36;
        HDC dc = shown ? GetDC(shown) : target;
        BitBlt(dc, x, y, 36, 36, source, 0, 0, SRCCOPY);
        if (shown) ReleaseDC(shown, dc);
    }
    return NanosecondsSince(start) / 1000.0 / double(count);
}

int main(int argc, char** argv) {
    long peeks = argc > 1 ? std::atol(argv[1]) : 200000000L;
    long blits = argc > 2 ? std::atol(argv[2]) : 20000L;
    if (peeks <= 0 || blits <= 0) {
        std::fprintf(stderr, "usage: platform-bench [peeks [blits]] (both above 0)\n");
        return 2;
    }
    InitPlatform(argc, argv);

    Window board(nullptr, "platform-bench");
    board.Attr.W = 8 * 36;
    board.Attr.H = 8 * 36;
    if (!board.Create()) return 1;
    ShowWindow(&board, SW_SHOW);
    ProcessPendingEvents();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);

    HDC screen = GetDC(nullptr);
    std::printf("platform: %s, surface scale %d\n", IsOffscreenPlatform() ? "offscreen" : "screen",
                GetSurfaceScale(screen));
    ReleaseDC(nullptr, screen);
    std::printf("empty peek, any window:  %7.2f ns (%ld peeks)\n", EmptyPeek(nullptr, peeks),
                peeks);
    std::printf("empty peek, one window:  %7.2f ns (%ld peeks)\n", EmptyPeek(&board, peeks), peeks);

    double turn = QtTurn(20000);
    std::printf("Qt's turn in a peek:     %7.2f us (once a millisecond: %.2f%% of the time)\n",
                turn, turn / 10.0);

    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP piece = LoadBitmap("WKingBmp");
    if (!piece) piece = CreateBitmap(36, 36, 1, 32, nullptr);
    HBITMAP oldPiece = SelectObject(mem, piece);
    HDC canvas = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateBitmap(8 * 36, 8 * 36, 1, 32, nullptr);
    HBITMAP oldPicture = SelectObject(canvas, picture);

    std::printf("flushed 36x36 blit:      %7.2f us (%ld blits)\n",
                Blits(nullptr, &board, mem, blits), blits);
    std::printf("memory 36x36 blit:       %7.2f us (%ld blits)\n",
                Blits(canvas, nullptr, mem, blits), blits);
    HDC maskDc = CreateCompatibleDC(nullptr);
    HBITMAP mask = LoadBitmap("KMaskBmp");
    if (!mask) mask = CreateBitmap(36, 36, 1, 1, nullptr);
    HBITMAP oldMask = SelectObject(maskDc, mask);
    std::printf("masked 36x36 piece:      %7.2f us (%ld pieces)\n",
                MaskedPieces(canvas, mem, maskDc, blits), blits);
    SelectObject(maskDc, oldMask);
    DeleteDC(maskDc);
    DeleteObject(mask);

    SelectObject(canvas, oldPicture);
    DeleteDC(canvas);
    DeleteObject(picture);
    SelectObject(mem, oldPiece);
    DeleteDC(mem);
    DeleteObject(piece);
    board.Destroy();
    return 0;
}
