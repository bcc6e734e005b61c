// The beep: a short tone played through the desktop's sound server, the bell without one.
#include "platform/sound.h"

#include <QApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

BeepHook beepHook = nullptr;
BellHook bellHook = nullptr;
std::optional<std::vector<std::string>> playerSetByTest; // SetBeepPlayer's, when set
std::atomic<bool> playing{false};

constexpr int kRate = 22050; // samples per second, mono, 16 bits
constexpr double kSeconds = 0.12;
constexpr double kPitch = 880.0; // Hz

void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
}

} // namespace

// A WAV file of a sine tone that fades out quickly, built once.
const std::string& BeepWave() {
    static const std::string wave = [] {
        const int samples = int(kRate * kSeconds);
        const uint32_t dataBytes = uint32_t(samples) * 2;
        std::string w = "RIFF";
        PutLE(w, 36 + dataBytes, 4);
        w += "WAVEfmt ";
        PutLE(w, 16, 4);
        PutLE(w, 1, 2); // PCM
        PutLE(w, 1, 2); // mono
        PutLE(w, kRate, 4);
        PutLE(w, kRate * 2, 4);
        PutLE(w, 2, 2);
        PutLE(w, 16, 2);
        w += "data";
        PutLE(w, dataBytes, 4);
        const double edge = 0.005 * kRate; // soft start and end: no click
        for (int i = 0; i < samples; ++i) {
            double envelope =
                std::min({1.0, i / edge, (samples - 1 - i) / edge}) * std::exp(-4.0 * i / samples);
            double s = 0.35 * envelope * std::sin(2 * M_PI * kPitch * i / kRate);
            PutLE(w, uint32_t(int16_t(std::lround(s * 32767))) & 0xffff, 2);
        }
        return w;
    }();
    return wave;
}

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The player for this session, with its arguments (the tone comes on standard input),
// or an empty list when there is no sound server to play through.
std::vector<std::string> PlayerCommand() {
    if (playerSetByTest) return *playerSetByTest;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = runtime ? runtime : "";
    bool pipewire = !dir.empty() && Exists(dir + "/pipewire-0");
    bool pulse = std::getenv("PULSE_SERVER") || (!dir.empty() && Exists(dir + "/pulse/native"));
    if (pipewire && Exists("/usr/bin/pw-play")) return {"/usr/bin/pw-play", "-"};
    if (pulse && Exists("/usr/bin/paplay")) return {"/usr/bin/paplay", "--client-name=Quendal"};
    return {};
}

// Starts the player on a pipe that already holds the whole tone, so nothing here waits
// for it; a thread of its own reaps it.
bool PlayThroughServer() {
    std::vector<std::string> command = PlayerCommand();
    if (command.empty()) return false;
    const std::string& wave = BeepWave();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The tone fits in the pipe's buffer; our read end is still open, so the write
    // neither blocks nor meets a closed pipe.
    bool ok = rc == 0 && write(fds[1], wave.data(), wave.size()) == ssize_t(wave.size());
    close(fds[1]);
    close(fds[0]);
    if (rc != 0) return false;
    playing = true;
    std::thread([pid] {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        playing = false;
    }).detach();
    return ok;
}

} // namespace

void MessageBeep(unsigned type) {
    if (beepHook) {
        beepHook(type);
        return;
    }
    if (playing) return;
    if (PlayThroughServer()) return;
    if (bellHook) {
        bellHook();
        return;
    }
    // The bell needs the window system; before it is up there is nothing to ring.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QApplication::beep();
}

BeepHook SetBeepHook(BeepHook hook) {
    BeepHook old = beepHook;
    beepHook = hook;
    return old;
}

void SetBeepPlayer(const std::vector<std::string>* command) {
    playerSetByTest = command ? std::optional(*command) : std::nullopt;
}

BellHook SetBellHook(BellHook hook) {
    BellHook old = bellHook;
    bellHook = hook;
    return old;
}
