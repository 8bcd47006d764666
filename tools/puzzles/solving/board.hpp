// What a person has worked out so far while solving a puzzle.
#pragma once

#include <utility>

#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

class Board {
public:
    explicit Board(Marks given) : marks_(std::move(given)), openCount_(countOf(marks_, Mark::Open)) {}

    Mark operator[](int cell) const { return marks_[cell]; }
    const Marks& marks() const { return marks_; }
    int openCount() const { return openCount_; }
    bool contradicted() const { return contradicted_; }
    bool solved() const { return openCount_ == 0 && !contradicted_; }

    // Concluding the opposite of what a cell holds is a contradiction, after which nothing changes any more.
    void conclude(int cell, Mark mark) {
        if (contradicted_ || marks_[cell] == mark) return;
        if (marks_[cell] != Mark::Open) return contradict();
        marks_[cell] = mark;
        --openCount_;
    }

    void contradict() { contradicted_ = true; }

private:
    Marks marks_;
    int openCount_;
    bool contradicted_ = false;
};

}  // namespace zuvelo::puzzles
