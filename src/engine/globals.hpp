#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signal.hpp"

namespace zuvelo::engine {

// The register of what lives app-wide under a name, so that a monitor can find what was left behind.
class Globals {
public:
    struct Entry {
        std::string name;
        std::string value;
    };

    // The entry stands for as long as the handle is kept.
    Handle define(std::string name, std::string value);
    std::vector<Entry> entries() const;

private:
    std::vector<std::weak_ptr<Entry>> entries_;
};

}  // namespace zuvelo::engine
