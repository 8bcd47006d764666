#pragma once

#include "mod/services.hpp"

namespace zuvelo::scene {

// The relay after the simulator's language switch: it shows nothing, and has the list built anew.
class LanguageChange : public engine::Scene {
public:
    explicit LanguageChange(mod::Services& services) : services_(services) {}

    void show() override {
        services_.runtime.scenes.gotoScene(services_.myData.puzzle_type ? "scene.menu" : "scene.start");
    }

private:
    mod::Services& services_;
};

}  // namespace zuvelo::scene
