/*
 * Looks up a screen's factory, builds the new screen, then swaps it into the layer, keeping the
 * old one in hidden_ until destroyHidden().
 */
#include "engine/scene_manager.hpp"

#include <stdexcept>
#include <utility>

namespace zuvelo::engine {

void SceneManager::gotoScene(const std::string& name) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::runtime_error("There is no screen " + name);
    auto next = factory->second();

    if (current_) {
        // hide() runs while the old screen is still in the tree.
        current_->hide();
        hidden_.push_back(layer_.remove(*current_));
    }
    current_ = &layer_.adopt(std::move(next));
    currentName_ = name;
    current_->show();
}

}  // namespace zuvelo::engine
