// Starting with no sound device: the game says so in one line of its log,
// and the sound library says nothing of its own on standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestWorld.h"
#include "engine/Log.h"
#include "backends/sdl/SdlAudio.h"

namespace lumora {
namespace {

using testing::TempDir;

// Everything written to file descriptor 2 while it lives, C and C++ alike.
class CapturedStandardError {
public:
    CapturedStandardError() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~CapturedStandardError() {
        Restore();
        std::fclose(file_);
    }
    std::string Take() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// ALSA on a device that is not there, as on a machine without a sound card:
// its default handler would print its own configuration errors first.
TEST(NoSoundDevice, OneLineOfTheGameAndNoneOfAlsa) {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    const ScopedEnvironment device("AUDIODEV", "lumora_no_such_sound_device");
    TempDir folder;
    Log log;
    CapturedStandardError standardError;
    {
        SdlAudio audio(folder.path, log);
        audio.Advance(0);  // the first frame's end opens the device
        ASSERT_FALSE(audio.hasDevice());
    }
    EXPECT_EQ(standardError.Take(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines().front().starts_with("AUDIO: no sound device")) << log.lines().front();
}

}  // namespace
}  // namespace lumora
