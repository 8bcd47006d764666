#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace zuvelo::engine {

// A screen. It is made anew on every entry, and owns its nodes, timers and listeners.
class Scene : public Group {
public:
    // It is in view, and the screen before it is gone.
    virtual void show() {}
    // Another screen takes its place. Not called when the app ends.
    virtual void hide() {}
};

// Shows one screen at a time. Screens know each other by name only.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& layer) : layer_(layer) {}

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    // If the new screen cannot be made, the exception passes and the current one stays as it is.
    void gotoScene(const std::string& name);
    // Empty before the first screen.
    const std::string& currentName() const { return currentName_; }
    // A replaced screen lives on until this call, since its own handler may have replaced it.
    void destroyHidden() { hidden_.clear(); }

    // While it is set, the back key belongs to the screen and does not offer to quit.
    bool disableQuit = false;

private:
    Group& layer_;
    std::map<std::string, Factory> factories_;
    Scene* current_ = nullptr;
    std::string currentName_;
    std::vector<std::unique_ptr<Node>> hidden_;
};

}  // namespace zuvelo::engine
