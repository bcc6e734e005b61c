// The settings reader: whatever quendal.ini holds, every setting comes out as one the
// program can play with (a value no level can have falls back to its default).
#include <cmath>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "fuzz/fuzzcheck.h"
#include "game/talk.h"
#include "game/timelib.h"
#include "platform/profile.h"

static std::string inifile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = "/tmp/quendal-fuzz-settings-" + std::to_string(getpid());
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    mkdir(dir.c_str(), 0700);
    mkdir((dir + "/quendal").c_str(), 0700);
    inifile = dir + "/quendal/quendal.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!WriteInputFile(inifile, data, size)) return 0;
    Level = LEVELTYPE(-1);
    AverageTime = std::nan("");
    MaxLevel = 0;
    SoundOn = -1;
    ReadSettings();
    FUZZ_CHECK(Level >= normal && Level <= matching);
    FUZZ_CHECK(AverageTime > 0 && AverageTime <= MAXAVERAGETIME);
    FUZZ_CHECK(MaxLevel >= 1 && MaxLevel <= MAXPLY);
    FUZZ_CHECK(SoundOn == 0 || SoundOn == 1);
    // A value read is one line's worth.
    char text[81];
    GetPrivateProfileString(INISECTION, "AverageTime", "", text, sizeof text, INIFILENAME);
    FUZZ_CHECK(!std::strchr(text, '\n'));
    return 0;
}
