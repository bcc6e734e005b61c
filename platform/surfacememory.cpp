// The memory of the first window's surfaces, faulted in ahead of it.
//
// A surface is fresh memory, and the kernel takes a page fault at the first touch of each
// of its pages: for a main window of a megabyte or more that is about a millisecond before
// it can be shown. A thread on another processor fills the pages of a reserve white while
// the application starts, and the first window's surfaces are laid out in it one after the
// other, each in pages the thread has finished with. (Asking the kernel to fault in the
// whole range at once would hold the process's memory map meanwhile, and the main thread
// maps files and memory all through its start.)
#include "platform/application.h"
#include "platform/private/native.h"

#include <atomic>
#include <cstddef>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {
struct Reserve {
    char* base = nullptr; // the mapping; null when there is none
    size_t size = 0;      // its length in bytes, whole pages
    size_t used = 0;      // bytes handed out from its start
    int images = 0;       // images in it that still exist
    bool open = false;    // still handing out memory
    bool touching = false;
    pthread_t toucher{};
};
} // namespace

static size_t wantedBytes = 0;  // ReserveSurfaceMemory's, at one device pixel per pixel
static bool platformUp = false; // StartSurfaceReserve has run
static Reserve reserve;         // only the main thread changes it
// The toucher's progress: the bytes from the reserve's start that it has touched and
// left (whole pages), and the main thread's request that it stop.
static std::atomic<size_t> touched{0};
static std::atomic<bool> stopTouching{false};

void ReserveSurfaceMemory(size_t bytes) {
    if (!platformUp) wantedBytes = bytes;
}

// Each page is filled white, as every surface starts: the first write maps it, and the
// main thread need not fill it again.
static void* TouchPages(void*) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    for (size_t at = 0; at < reserve.size && !stopTouching.load(std::memory_order_relaxed);
         at += page) {
        std::memset(reserve.base + at, 0xFF, page);
        touched.store(at + page, std::memory_order_release);
    }
    return nullptr;
}

void StartSurfaceReserve(int scale) {
    platformUp = true;
    if (wantedBytes == 0) return;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t bytes = (wantedBytes * size_t(scale) * size_t(scale) + page - 1) / page * page;
    void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return;
    // Not inherited by a child process: a fork write-protects every private page, so each
    // touched page would fault again at its next write. (Without a session bus, the
    // accessibility bridge's connection forks for its autolaunch while the window is built.)
    madvise(base, bytes, MADV_DONTFORK);
    reserve.base = static_cast<char*>(base);
    reserve.size = bytes;
    reserve.open = true;
    reserve.touching = StartThreadElsewhere(TouchPages, &reserve.toucher);
    if (!reserve.touching) { // nobody fills its pages white: surfaces are made as without it
        munmap(base, bytes);
        reserve = Reserve{};
    }
}

static void UnmapIfUnused() {
    if (reserve.open || reserve.images > 0 || !reserve.base) return;
    munmap(reserve.base, reserve.size);
    reserve = Reserve{};
}

static void ReleaseImage(void*) {
    --reserve.images;
    UnmapIfUnused();
}

// A surface is laid out only where the toucher is done; one it has not reached yet is made
// as usual, rather than waited for.
QImage SurfaceImage(int w, int h) {
    const size_t bytesPerLine = size_t(w) * 4;
    const size_t bytes = bytesPerLine * size_t(h);
    const size_t end = reserve.used + (bytes + 63) / 64 * 64; // 64-byte aligned starts
    if (!reserve.open || end > touched.load(std::memory_order_acquire)) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(0xFFFFFFFFu);
        return image;
    }
    uchar* pixels = reinterpret_cast<uchar*>(reserve.base + reserve.used);
    reserve.used = end;
    ++reserve.images;
    return QImage(pixels, w, h, qsizetype(bytesPerLine), QImage::Format_RGB32, ReleaseImage,
                  nullptr);
}

void CloseSurfaceReserve() {
    if (!reserve.open) return;
    reserve.open = false;
    stopTouching.store(true);
    if (reserve.touching) pthread_join(reserve.toucher, nullptr);
    reserve.touching = false;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t kept = (reserve.used + page - 1) / page * page;
    if (kept < reserve.size) munmap(reserve.base + kept, reserve.size - kept);
    reserve.size = kept;
    if (kept == 0) reserve = Reserve{};
    UnmapIfUnused();
}
