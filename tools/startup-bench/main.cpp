// startup-bench: how long the program takes from launch until its main window is mapped,
// against a bare Qt 6 window of the same size (bare-window, beside it), started in turn
// under a real X server. Prints each run, the medians and their ratio.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/startup-bench [RUNS] [PROGRAM]
//
// Needs an X server in DISPLAY with no window manager (Xvfb: the package xvfb) and the
// xcb library it is built with. PROGRAM is build/bin/quendal by default; each run starts
// it with settings, data and state directories of its own (empty), from an empty current
// directory, so it reads no settings and writes nothing of the user's.
#include <xcb/xcb.h>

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

struct Mapped {
    double ms = -1; // launch to the top-level window's MapNotify; -1: never mapped
    int width = 0, height = 0;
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

// Launches the command and waits (at most 10 s) for a window of the root to be mapped.
static Mapped TimeToMap(const std::vector<std::string>& command, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    xcb_flush(x);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) free(stale);
    Mapped result;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(command, scratch);
    if (pid < 0) return result;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            usleep(100);
            continue;
        }
        const bool top = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                         reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root &&
                         !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        free(event);
        if (!top) continue;
        result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        if (g) {
            result.width = g->width;
            result.height = g->height;
            free(g);
        }
        break;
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
    const std::string program = argc > 2 ? argv[2] : (self / "quendal").string();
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

    const fs::path scratch =
        fs::temp_directory_path() / ("quendal-startup-" + std::to_string(getpid()));
    // A first start of each, not counted: the files are then in the page cache.
    const Mapped size = TimeToMap({program}, scratch);
    if (size.ms < 0) {
        std::fprintf(stderr, "startup-bench: %s mapped no window\n", program.c_str());
        return 1;
    }
    const std::vector<std::string> bareCommand = {bare, std::to_string(size.width),
                                                  std::to_string(size.height), "Quendal"};
    TimeToMap(bareCommand, scratch);

    std::printf("window: %d x %d\n", size.width, size.height);
    std::vector<double> programMs, bareMs;
    for (int i = 0; i < runs; i++) {
        // Alternating, and each pair in alternating order, so that drift hits both alike.
        for (int k = 0; k < 2; k++) {
            const bool programTurn = (i + k) % 2 == 0;
            const Mapped m =
                TimeToMap(programTurn ? std::vector<std::string>{program} : bareCommand, scratch);
            if (m.ms < 0) {
                std::fprintf(stderr, "startup-bench: run %d mapped no window\n", i + 1);
                return 1;
            }
            (programTurn ? programMs : bareMs).push_back(m.ms);
        }
        std::printf("run %2d: program %7.1f ms  bare %7.1f ms\n", i + 1, programMs.back(),
                    bareMs.back());
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scratch);
    const double p = Median(programMs), b = Median(bareMs);
    std::printf("program-ms: %.1f\nbare-ms: %.1f\nratio: %.2f\n", p, b, p / b);
    xcb_disconnect(x);
    return 0;
}
