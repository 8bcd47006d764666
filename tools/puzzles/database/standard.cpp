/*
 * Tests a puzzle by exhaustive search first and by the graded walk second, and stops at the first
 * fault.
 */
#include "database/standard.hpp"

#include <fmt/core.h>

#include "solving/search.hpp"

namespace zuvelo::puzzles {

std::optional<std::string> findFault(const PuzzleType& type, const Puzzle& puzzle, int difficulty) {
    // A second solution already settles the matter, so there is no need to count further.
    const std::vector<Marks> solutions = findSolutions(type.rules(puzzle), 2);
    if (solutions.empty()) return "has no solution";
    if (solutions.size() > 1) return "has more than one solution";
    if (solutions.front() != puzzle.solution) return "stores a solution that breaks the rules";
    if (puzzle.given == puzzle.solution) return "is solved at the start";

    // Climbs the whole ladder, so that a puzzle sold as 2 that needs 3 is reported with its real
    // rung.
    const Walkthrough walk = walkThrough(puzzle, type.ladder, type.ladder.back().rung);
    if (walk.board.marks() != puzzle.solution) return "cannot be solved without guessing";
    if (walk.rung() != difficulty)
        return fmt::format("has difficulty {} but needs rung {}", difficulty, walk.rung());
    return type.blemish != nullptr ? type.blemish(puzzle) : std::nullopt;
}

}  // namespace zuvelo::puzzles
