#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports.hpp"

namespace zuvelo::desktop {

// Plays sounds on a thread of its own, because opening the sound device takes longer than a frame. It
// lets go of the device after a few silent seconds, as an open one keeps waking the process. Without a
// device it is silent.
class MixerSpeaker : public engine::Speaker {
public:
    explicit MixerSpeaker(std::filesystem::path resourceRoot);

    void play(const std::string& file) override;
    void setVolume(double volume) override;

private:
    struct Orders {
        std::vector<std::string> files;
        double volume = 1;
        bool areNew = false;
    };

    void serve(const std::stop_token& stop);
    Orders awaitOrders(const std::stop_token& stop, bool isDeviceHeld);

    std::filesystem::path resourceRoot_;
    std::mutex mutex_;
    std::condition_variable_any ordersChanged_;
    Orders orders_;
    std::jthread player_;
};

}  // namespace zuvelo::desktop
