#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zuvelo::engine {

// Keeps a listener, a transition or a registration alive. Dropping or replacing the handle ends it.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<void> subject) : subject_(std::move(subject)) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

private:
    std::shared_ptr<void> subject_;
};

// An event that any number of listeners hear, in the order in which they were registered.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Handle listen(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(entry);
        return Handle(std::move(entry));
    }

    void emit(Args... args) const {
        // A copy, so that a listener registered during an event first hears the next one.
        const auto listeners = listeners_;
        for (const auto& entry : listeners) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace zuvelo::engine
