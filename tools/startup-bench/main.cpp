// startup-bench: how long the program takes from launch until its main window is mapped,
// and until that window first shows its finished picture, against a bare Qt 6 window of
// the same size (bare-window, beside it), started in turn under a real X server. Prints
// each run, the medians and their ratios.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/startup-bench [RUNS] [PROGRAM]
//
// Needs an X server in DISPLAY with no window manager and the DAMAGE extension (Xvfb: the
// package xvfb) and the xcb libraries it is built with. PROGRAM is build/bin/quendal by
// default; each run starts it with settings, data and state directories of its own
// (empty), from an empty current directory, so it reads no settings and writes nothing of
// the user's.
//
// The finished picture is what the window shows once it has been still for half a second
// in the first start of each command (not counted). Each later run reads the window back
// whenever the screen has been drawn on, and the first frame is the time of the last
// drawing seen before a read that equals that picture. A window mapped before its content
// is drawn thus shows as an early map and a later first frame.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

static xcb_connection_t* x = nullptr;
static xcb_window_t root = 0;
static uint8_t damageEvent = 0; // the DAMAGE extension's DamageNotify event code

using Picture = std::vector<uint8_t>;

struct Mapped {
    double ms = -1;      // launch to the top-level window's MapNotify; -1: never mapped
    double frameMs = -1; // launch to the first frame equal to the finished picture; -1: none
    int width = 0, height = 0;
    Picture picture; // the finished picture, when asked for
};

// Starts the command with the scratch directories in its environment.
static pid_t Launch(const std::vector<std::string>& command, const fs::path& scratch) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        if (var.rfind("XDG_CONFIG_HOME=", 0) == 0 || var.rfind("XDG_DATA_HOME=", 0) == 0 ||
            var.rfind("XDG_STATE_HOME=", 0) == 0 || var.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(var);
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        env.push_back(std::string(name) + "=" + (scratch / name).string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> argv, envp;
    std::vector<std::string> args = command;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The window's pixels as the screen shows them (its children included), without the
// unused byte of each 32-bit pixel.
static Picture ReadPicture(xcb_get_image_reply_t* image) {
    const uint8_t* data = xcb_get_image_data(image);
    Picture pixels(data, data + xcb_get_image_data_length(image));
    if (image->depth == 24)
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    return pixels;
}

static xcb_get_image_cookie_t AskPicture(xcb_window_t window, const Mapped& m) {
    return xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(m.width),
                         uint16_t(m.height), ~0u);
}

static double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Launches the command and waits (at most 10 s) for a window of the root to be mapped,
// then for it to show `finished`; without one, takes the window's picture once it has
// been still for half a second.
static Mapped TimeToFrame(const std::vector<std::string>& command, const fs::path& scratch,
                          const Picture* finished) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    xcb_flush(x);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) free(stale);
    Mapped result;
    xcb_window_t window = 0;
    bool drawn = false;        // drawing seen since the last read was asked for
    double lastDrawingMs = -1; // launch to the latest drawing seen
    double askedAtMs = -1;     // lastDrawingMs when the read in flight was asked for
    unsigned reading = 0;      // the read in flight, 0: none
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(command, scratch);
    if (pid < 0) return result;
    while (MsSince(start) < 10000) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event) {
            const uint8_t type = event->response_type & 0x7f;
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (type == XCB_MAP_NOTIFY && !window && map->event == root &&
                !map->override_redirect) {
                result.ms = lastDrawingMs = MsSince(start);
                window = map->window;
                drawn = true; // it may show its picture at once
                xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
                if (g) {
                    result.width = g->width;
                    result.height = g->height;
                    free(g);
                }
            } else if (type == damageEvent && window) {
                drawn = true;
                lastDrawingMs = MsSince(start);
            }
            free(event);
            continue;
        }
        if (reading) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(x, reading, &reply, &error)) {
                reading = 0;
                free(error);
                auto* image = static_cast<xcb_get_image_reply_t*>(reply);
                const bool done = image && finished && ReadPicture(image) == *finished;
                free(image);
                if (done) {
                    result.frameMs = askedAtMs;
                    break;
                }
            }
        } else if (window && finished && drawn) {
            drawn = false;
            askedAtMs = lastDrawingMs;
            reading = AskPicture(window, result).sequence;
            xcb_flush(x);
        } else if (window && !finished && MsSince(start) - lastDrawingMs > 500) {
            xcb_get_image_reply_t* image =
                xcb_get_image_reply(x, AskPicture(window, result), nullptr);
            if (image) result.picture = ReadPicture(image);
            free(image);
            result.frameMs = lastDrawingMs;
            break;
        }
        usleep(100);
    }
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
    return result;
}

static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const fs::path self = fs::canonical("/proc/self/exe").parent_path();
    // Absolute, because every start runs in a scratch directory of its own.
    const std::string program =
        argc > 2 ? fs::absolute(argv[2]).string() : (self / "quendal").string();
    const std::string bare = (self / "bare-window").string();
    if (runs < 1 || !fs::exists(program) || !fs::exists(bare)) {
        std::fprintf(stderr, "usage: startup-bench [RUNS] [PROGRAM] (beside bare-window)\n");
        return 2;
    }
    int screen = 0;
    x = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup-bench: no X server in DISPLAY\n");
        return 2;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup-bench: the X server has no DAMAGE extension\n");
        return 2;
    }
    damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    // Every drawing on the screen, the windows' included, as a rectangle each.
    xcb_damage_create(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    const fs::path scratch =
        fs::temp_directory_path() / ("quendal-startup-" + std::to_string(getpid()));
    // A first start of each, not counted: the files are then in the page cache, and the
    // finished picture is known.
    const Mapped size = TimeToFrame({program}, scratch, nullptr);
    if (size.ms < 0 || size.picture.empty()) {
        std::fprintf(stderr, "startup-bench: %s mapped no window\n", program.c_str());
        return 1;
    }
    const std::vector<std::string> bareCommand = {bare, std::to_string(size.width),
                                                  std::to_string(size.height), "Quendal"};
    const Mapped bareSize = TimeToFrame(bareCommand, scratch, nullptr);
    if (bareSize.picture.empty()) {
        std::fprintf(stderr, "startup-bench: %s mapped no window\n", bare.c_str());
        return 1;
    }

    std::printf("window: %d x %d\n", size.width, size.height);
    std::vector<double> programMs, bareMs, programFrameMs, bareFrameMs;
    for (int i = 0; i < runs; i++) {
        // Alternating, and each pair in alternating order, so that drift hits both alike.
        for (int k = 0; k < 2; k++) {
            const bool programTurn = (i + k) % 2 == 0;
            const Mapped m = programTurn ? TimeToFrame({program}, scratch, &size.picture)
                                         : TimeToFrame(bareCommand, scratch, &bareSize.picture);
            if (m.ms < 0 || m.frameMs < 0) {
                std::fprintf(stderr, "startup-bench: run %d %s\n", i + 1,
                             m.ms < 0 ? "mapped no window" : "never showed its picture");
                return 1;
            }
            (programTurn ? programMs : bareMs).push_back(m.ms);
            (programTurn ? programFrameMs : bareFrameMs).push_back(m.frameMs);
        }
        std::printf("run %2d: program %7.1f ms, frame %7.1f ms  bare %7.1f ms, frame %7.1f ms\n",
                    i + 1, programMs.back(), programFrameMs.back(), bareMs.back(),
                    bareFrameMs.back());
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scratch);
    const double p = Median(programMs), b = Median(bareMs);
    const double pf = Median(programFrameMs), bf = Median(bareFrameMs);
    std::printf("program-ms: %.1f\nbare-ms: %.1f\nratio: %.2f\n", p, b, p / b);
    std::printf("program-frame-ms: %.1f\nbare-frame-ms: %.1f\nframe-ratio: %.2f\n", pf, bf,
                pf / bf);
    xcb_disconnect(x);
    return 0;
}
