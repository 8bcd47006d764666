#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/json_store.hpp"
#include "engine/ports.hpp"

// Stand-ins for the SDKs of the store builds. They record their calls and send events on demand.
namespace zuvelo::sdk {

// What the stand-ins need of the platform that they run on.
struct Host {
    std::function<void(engine::Json event)> record;
    // Runs the handler as an event of its own, soon.
    std::function<void(std::function<void()> handler)> later;
};

// What the two ad stand-ins have in common; only one of them is ever started.
struct AdState {
    std::set<engine::AdType> unloaded;  // Every other type of ad is always loaded.
    engine::AdSdk::Listener listener;
    std::string rewardedPhase;
    std::string closedPhase;
};

class StandIns {
public:
    explicit StandIns(Host host);
    ~StandIns();

    const engine::Sdks& ports() const { return ports_; }

    void setAdLoaded(engine::AdType type, bool isLoaded);
    // Before the app has started an ad SDK, nobody hears these.
    void sendAdEvent(const engine::AdEvent& event) const;
    void sendRewarded() const { sendAdEvent({ads_.rewardedPhase}); }
    void sendClosed() const { sendAdEvent({ads_.closedPhase}); }

    std::map<std::string, std::string> remoteValues;

private:
    struct Implementations;

    Host host_;
    AdState ads_;
    std::unique_ptr<Implementations> implementations_;
    engine::Sdks ports_;
};

}  // namespace zuvelo::sdk
