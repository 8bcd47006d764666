#pragma once

#include <functional>
#include <vector>

#include "engine/scene_manager.hpp"
#include "ui/elements.hpp"

namespace zuvelo::ui {

// What every screen does: it reads the settings afresh, follows the size of the screen, and records its
// view. From the moment it is left, it hears no more events.
class Screen : public engine::Scene {
public:
    void show() override;
    void hide() override;

protected:
    explicit Screen(Services& services);

    virtual void onResize() = 0;

    const DeviceMetrics& metrics() const { return services_.myData.metrics; }
    // Claims the back, escape and menu keys, so that they go back a screen and do not offer to quit.
    void onKeyMenuEvent(std::function<void()> onRelease);
    void onApplicationStatusEvent(std::function<void(engine::SystemEvent)> listener);
    void stopListening() { listeners_.clear(); }

    Services& services_;

private:
    std::vector<engine::Handle> listeners_;
};

}  // namespace zuvelo::ui
