// The exhaustive search that proves a puzzle unique. It knows no puzzle type and none of the grader's
// techniques: it tries both marks of every cell and discards only what the rules themselves forbid.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/random.hpp"
#include "solving/rules.hpp"

namespace zuvelo::puzzles {

// All the different solutions, or `limit` of them if there are more.
std::vector<Marks> findSolutions(const Rules& rules, std::size_t limit);

// One solution chosen by chance, if there is any.
std::optional<Marks> randomSolution(const Rules& rules, Random& random);

}  // namespace zuvelo::puzzles
