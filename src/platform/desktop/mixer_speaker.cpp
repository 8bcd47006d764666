/*
 * Callers on other threads leave orders under the mutex, and the player thread takes them all in
 * one go and carries them out with the lock released. The device exists only inside that thread,
 * so opening it, decoding and closing hold up nobody who calls play or setVolume.
 */
#include "platform/desktop/mixer_speaker.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "config.hpp"
#include "platform/desktop/c_handle.hpp"

namespace zuvelo::desktop {
namespace {

constexpr std::chrono::seconds kHoldTime{3};
constexpr int kBufferSamples = 512;
constexpr int kAnyChannel = -1;

// The sound device and the sounds decoded for it. One that did not open plays nothing.
class Device {
public:
    Device()
        : isOpen_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kAudioFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // The chunks must be freed while the mixer is still open, so this can't wait for the
        // member's own destruction.
        sounds_.clear();
        if (isOpen_) Mix_CloseAudio();
        // The subsystem may be up even though the device failed to open.
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isPlaying() const { return isOpen_ && Mix_Playing(kAnyChannel) > 0; }
    void setVolume(double volume) const {
        if (isOpen_) Mix_Volume(kAnyChannel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
    void play(const std::filesystem::path& file) {
        if (!isOpen_) return;
        auto& sound = sounds_[file];
        // A file is decoded at its first play and then reused. One that failed to load is tried
        // again.
        if (!sound) sound.reset(Mix_LoadWAV(file.c_str()));
        Mix_PlayChannel(kAnyChannel, sound.get(), 0);
    }

private:
    bool isOpen_;
    std::map<std::filesystem::path, CHandle<Mix_Chunk, Mix_FreeChunk>> sounds_;
};

}  // namespace

MixerSpeaker::MixerSpeaker(std::filesystem::path resourceRoot)
    : resourceRoot_(std::move(resourceRoot)), player_([this](const std::stop_token& stop) { serve(stop); }) {}

void MixerSpeaker::play(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    // A muted sound is dropped here, so it never opens the device.
    if (orders_.volume == 0) return;
    orders_.files.push_back(file);
    orders_.areNew = true;
    ordersChanged_.notify_one();
}

void MixerSpeaker::setVolume(double volume) {
    const std::scoped_lock lock(mutex_);
    orders_.volume = volume;
    orders_.areNew = true;
    ordersChanged_.notify_one();
}

void MixerSpeaker::serve(const std::stop_token& stop) {
    std::optional<Device> device;
    while (!stop.stop_requested()) {
        const Orders orders = awaitOrders(stop, device.has_value());
        if (!device && !orders.files.empty()) device.emplace();
        if (!device) continue;

        device->setVolume(orders.volume);
        for (const std::string& file : orders.files) device->play(resourceRoot_ / file);
        // Without new orders the wait has run out. A sound longer than the hold time keeps the
        // device for another round.
        if (!orders.areNew && !device->isPlaying()) device.reset();
    }
}

MixerSpeaker::Orders MixerSpeaker::awaitOrders(const std::stop_token& stop, bool isDeviceHeld) {
    std::unique_lock lock(mutex_);
    const auto areNew = [this] { return orders_.areNew; };
    if (isDeviceHeld) {
        ordersChanged_.wait_for(lock, stop, kHoldTime, areNew);
    } else {
        ordersChanged_.wait(lock, stop, areNew);
    }
    // Empties the files and the flag but carries the volume over, so one set before the first
    // sound still counts.
    return std::exchange(orders_, {.volume = orders_.volume});
}

}  // namespace zuvelo::desktop
