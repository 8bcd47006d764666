// The speaker holds the sound device only while there is something to hear, because an open device
// wakes the process many times a second.

#include "platform/desktop/mixer_speaker.hpp"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "x_session.hpp"

namespace zuvelo::desktop {
namespace {

using namespace std::chrono_literals;

// The sound device runs a thread of its own while it is open.
long threadCount() {
    long count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

TEST(MixerSpeaker, OpensTheDeviceForASoundAndLetsGoOfItWhenSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // A device that every machine has.
    MixerSpeaker speaker(ZUVELO_RESOURCES);
    speaker.setVolume(0.3);
    const long idle = threadCount();

    speaker.play("audio/click.mp3");
    EXPECT_TRUE(xtest::waitFor([&] { return threadCount() > idle; }, 5s)) << "the device did not open";
    EXPECT_TRUE(xtest::waitFor([&] { return threadCount() == idle; }, 10s)) << "the device stayed open";

    // Muted, a sound opens nothing.
    speaker.setVolume(0);
    speaker.play("audio/click.mp3");
    EXPECT_FALSE(xtest::waitFor([&] { return threadCount() > idle; }, 1s));
}

}  // namespace
}  // namespace zuvelo::desktop
