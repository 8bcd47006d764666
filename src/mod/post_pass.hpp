#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime.hpp"

// The analytics buffer files on their way to the collector.
namespace zuvelo::mod {

inline constexpr std::string_view kEventBuffer = "analytics_";
inline constexpr std::string_view kDeviceBuffer = "device_";

// One of the two prefixes, a Unix time in ten digits, and ".json".
std::string bufferName(std::string_view prefix, std::int64_t stamp);

class PostPass {
public:
    // Without a host nothing is sent, and files that are due are discarded so that they do not pile up.
    PostPass(engine::Runtime& runtime, std::string host, bool sendsContentType);

    // Posts every buffer file with an earlier stamp. A file stays until the collector has accepted it.
    void run(std::int64_t dueBefore);
    // Whatever becomes of it.
    void postOnce(std::string body);

private:
    struct Delivery {
        engine::Timer grace;
        bool isAccepted = false;
    };

    void deliver(const std::string& name);
    void deleteIfDelivered(const std::string& name);
    void post(std::string body, engine::Network::ResponseListener listener);

    engine::Runtime& runtime_;
    std::string host_;
    bool sendsContentType_;
    std::map<std::string, Delivery> deliveries_;
};

}  // namespace zuvelo::mod
