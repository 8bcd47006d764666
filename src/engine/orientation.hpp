#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How the device is held.
namespace zuvelo::engine {

enum class Orientation { portrait, portraitUpsideDown, landscapeRight, landscapeLeft, faceUp, faceDown };

inline constexpr std::array<std::string_view, 6> kOrientationNames{
    "portrait", "portraitUpsideDown", "landscapeRight", "landscapeLeft", "faceUp", "faceDown"};

constexpr std::string_view nameOf(Orientation orientation) {
    return kOrientationNames.at(static_cast<std::size_t>(orientation));
}

constexpr bool isLandscape(Orientation orientation) {
    return orientation == Orientation::landscapeRight || orientation == Orientation::landscapeLeft;
}

// A device that lies flat says nothing about which way up its picture should be.
constexpr bool isFlat(Orientation orientation) {
    return orientation == Orientation::faceUp || orientation == Orientation::faceDown;
}

}  // namespace zuvelo::engine
