// The beep as a user meets it: a short tone of valid audio handed whole to the sound
// server's player, one tone at a time, and the bell when no player can play it.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

uint32_t Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + size_t(i)]);
    return v;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BeepTone, IsAWaveFileOfTheFadingToneItPromises) {
    const std::string& w = BeepWave();
    ASSERT_GE(w.size(), 44u);
    EXPECT_EQ(w.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(w, 4, 4), w.size() - 8);
    EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(w, 16, 4), 16u); // the PCM format block
    EXPECT_EQ(Le(w, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(w, 22, 2), 1u);  // mono
    const uint32_t rate = Le(w, 24, 4);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(Le(w, 28, 4), rate * 2); // bytes per second
    EXPECT_EQ(Le(w, 32, 2), 2u);       // bytes per sample
    EXPECT_EQ(Le(w, 34, 2), 16u);      // bits per sample
    EXPECT_EQ(w.substr(36, 4), "data");
    const uint32_t data = Le(w, 40, 4);
    ASSERT_EQ(data, w.size() - 44);
    const uint32_t samples = data / 2;
    EXPECT_NEAR(samples / double(rate), 0.12, 1.0 / rate);

    // Loud enough to hear, no click at either end, and about 880 rises through zero a second.
    auto sample = [&](uint32_t i) { return int16_t(Le(w, 44 + 2 * size_t(i), 2)); };
    int peak = 0, rises = 0;
    for (uint32_t i = 0; i < samples; ++i) {
        peak = std::max(peak, std::abs(int(sample(i))));
        if (i > 0 && sample(i - 1) < 0 && sample(i) >= 0) rises++;
    }
    EXPECT_GT(peak, 32767 / 5);
    EXPECT_LT(std::abs(int(sample(0))), 200);
    EXPECT_LT(std::abs(int(sample(samples - 1))), 200);
    EXPECT_NEAR(rises / (samples / double(rate)), 880.0, 20.0);
}

class BeepTest : public ::testing::Test {
protected:
    static inline int bells = 0;

    void SetUp() override {
        bells = 0;
        SetBellHook([] { bells++; });
        dir = fs::temp_directory_path() / ("quendal-beep-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        WaitUntilQuiet();
        SetBeepPlayer(nullptr);
        SetBellHook(nullptr);
        fs::remove_all(dir);
    }

    // A player: a shell command that gets the tone on its standard input.
    void Player(const std::string& script) {
        const std::vector<std::string> command = {"/bin/sh", "-c", script};
        SetBeepPlayer(&command);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }

    // Waits for a file to hold `size` bytes; answers whether it did within 10 s.
    static bool WaitForSize(const fs::path& path, size_t size) {
        for (int i = 0; i < 1000; ++i) {
            std::error_code error;
            if (fs::exists(path, error) && fs::file_size(path, error) >= size) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Waits until the last player has ended: a beep without a player then rings the bell.
    static void WaitUntilQuiet() {
        const std::vector<std::string> none;
        SetBeepPlayer(&none);
        const int before = bells;
        for (int i = 0; i < 1000 && bells == before; ++i) {
            MessageBeep(0);
            if (bells == before) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path dir;
};

TEST_F(BeepTest, ThePlayerIsStartedWithTheWholeTone) {
    Player("cat > '" + Path("heard.wav") + "'");
    MessageBeep(0);
    ASSERT_TRUE(WaitForSize(Path("heard.wav"), BeepWave().size()));
    WaitUntilQuiet(); // the player has ended, so its file is complete
    EXPECT_EQ(Contents(Path("heard.wav")), BeepWave());
    EXPECT_EQ(bells, 1); // only WaitUntilQuiet's own beep rang the bell
}

TEST_F(BeepTest, ABeepWhileTheToneStillPlaysIsDropped) {
    // The player holds on until the test lets it go.
    Player("cat > /dev/null; echo started >> '" + Path("log") + "'; while [ ! -e '" + Path("gate") +
           "' ]; do sleep 0.01; done");
    MessageBeep(0);
    ASSERT_TRUE(WaitForSize(Path("log"), 8));
    MessageBeep(0);
    MessageBeep(0);
    std::ofstream(Path("gate")) << "";
    WaitUntilQuiet();
    EXPECT_EQ(Contents(Path("log")), "started\n");
    EXPECT_EQ(bells, 1); // WaitUntilQuiet's
}

TEST_F(BeepTest, WithoutAPlayerTheBellRings) {
    struct Case {
        const char* what;
        bool session; // the session's player, found by its sound server's sockets
        std::vector<std::string> player;
    } cases[] = {
        {"no player", false, {}},
        {"a player that cannot be started", false, {"/nonexistent/player", "-"}},
        {"a session without a sound server", true, {}},
    };
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* pulse = std::getenv("PULSE_SERVER");
    const std::string savedRuntime = runtime ? runtime : "", savedPulse = pulse ? pulse : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bells = 0;
        if (c.session) {
            SetBeepPlayer(nullptr);
            setenv("XDG_RUNTIME_DIR", Path("no-server").c_str(), 1);
            unsetenv("PULSE_SERVER");
        } else {
            SetBeepPlayer(&c.player);
        }
        MessageBeep(0);
        EXPECT_EQ(bells, 1);
        if (runtime)
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        if (pulse) setenv("PULSE_SERVER", savedPulse.c_str(), 1);
    }
}

TEST(MessageBeep, TheHookCountsInsteadOfSounding) {
    static int beeps = 0;
    static int bells = 0;
    BellHook bellBefore = SetBellHook([] { bells++; });
    const std::vector<std::string> none;
    SetBeepPlayer(&none);
    BeepHook before = SetBeepHook([](unsigned) { beeps++; });
    MessageBeep(0);
    MessageBeep(0x30);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(bells, 0);
    SetBeepHook(before);
    MessageBeep(0); // the real beep again: the count stays, the bell rings
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(bells, 1);
    SetBeepPlayer(nullptr);
    SetBellHook(bellBefore);
}

} // namespace
