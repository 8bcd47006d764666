// Tracks which items have been joined into one group.
#pragma once

#include <numeric>
#include <vector>

namespace zuvelo::puzzles {

class DisjointSets {
public:
    explicit DisjointSets(int count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

    // The item that stands for the whole group of `item`.
    int groupOf(int item) {
        while (parents_[item] != item) item = parents_[item] = parents_[parents_[item]];
        return item;
    }

    // False if the two were in one group already.
    bool join(int first, int second) {
        const int kept = groupOf(first);
        const int merged = groupOf(second);
        parents_[merged] = kept;
        return kept != merged;
    }

private:
    std::vector<int> parents_;
};

}  // namespace zuvelo::puzzles
