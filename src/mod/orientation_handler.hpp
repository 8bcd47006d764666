#pragma once

#include <optional>

#include "engine/shapes.hpp"
#include "mod/services.hpp"

namespace zuvelo::mod {

// Keeps the device metrics true, and tells analytics of every new way in which the device is held.
class OrientationHandler {
public:
    explicit OrientationHandler(Services& services);

private:
    void orientationChange(std::optional<engine::Orientation> orientation);
    void placeSafeAreaOverlay();

    Services& services_;
    std::optional<engine::Orientation> orientation_prev_;
    engine::Rect* safeArea_ = nullptr;  // Only with its debug switch on.
    engine::Handle listener_;
};

}  // namespace zuvelo::mod
