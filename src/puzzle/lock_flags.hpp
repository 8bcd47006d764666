#pragma once

#include <cstdint>
#include <vector>

namespace zuvelo::puzzle {

// One mark for each cell beside its code, saved, undone and redone with it. What it means is the type's
// business. A type without lock flags has none at all.
class LockFlags {
public:
    explicit LockFlags(int cellCount = 0) : flags_(cellCount) {}

    bool operator==(const LockFlags&) const = default;

    int size() const { return static_cast<int>(flags_.size()); }
    bool isSet(int cell) const { return flags_[cell] != 0; }
    void set(int cell, bool isOn) { flags_[cell] = isOn ? 1 : 0; }
    void toggle(int cell) { set(cell, !isSet(cell)); }
    void clearAll() { flags_.assign(flags_.size(), 0); }

private:
    std::vector<std::uint8_t> flags_;
};

}  // namespace zuvelo::puzzle
