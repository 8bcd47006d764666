#pragma once

#include <string>
#include <string_view>

#include "config.hpp"
#include "engine/runtime.hpp"
#include "mod/post_pass.hpp"
#include "mod/vars.hpp"

namespace zuvelo::mod {

// Records what happens in the app: events and devices into buffer files for the collector, and on the
// store builds screen views with the analytics SDK.
class Analytics {
public:
    Analytics(engine::Runtime& runtime, const BuildConfig& config, MyData& myData);

    void init();
    void sendScene();
    // An event of the kind "error" is also posted at once.
    void sendEvent(std::string_view kind, std::string text);
    void sendDevice();
    // Posts the buffer files of the periods that are over, and begins the next period.
    void postEvent();

    static constexpr std::chrono::seconds kPeriod{30};

private:
    // Gives the buffer with the new record.
    Json append(std::string_view prefix, Json record);
    std::string deviceText() const;
    std::string versionText() const;

    engine::Runtime& runtime_;
    const BuildConfig& config_;
    MyData& myData_;
    PostPass postPass_;
};

}  // namespace zuvelo::mod
