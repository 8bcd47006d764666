/*
 * Walks through each puzzle once with the techniques its difficulty allows, gathers the figures by
 * side and difficulty, and boils each group down to medians. The table is plain formatting of the
 * result.
 */
#include "database/survey.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/core.h>

namespace zuvelo::puzzles {
namespace {

struct Samples {
    std::vector<int> clues;
    std::vector<int> efforts;
    std::vector<int> hardSteps;
};

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 3, 5, 8,
// 9 gives 8. There must be at least one value.
int median(std::vector<int> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

std::vector<Shelf> survey(const PuzzleType& type, const std::vector<Entry>& entries) {
    // The key order of the map, side before difficulty, becomes the order of the shelves. A group
    // comes into being with its first puzzle, so none is empty when its medians are taken.
    std::map<std::pair<int, int>, Samples> bySideAndDifficulty;
    for (const auto& [puzzle, difficulty] : entries) {
        const Walkthrough walk = walkThrough(puzzle, type.ladder, difficulty);
        Samples& samples = bySideAndDifficulty[{puzzle.grid.side, difficulty}];
        samples.clues.push_back(type.clueCount(puzzle));
        samples.efforts.push_back(walk.effort);
        samples.hardSteps.push_back(walk.stepsOnRung(difficulty));
    }
    std::vector<Shelf> shelves;
    shelves.reserve(bySideAndDifficulty.size());
    for (const auto& [key, samples] : bySideAndDifficulty) {
        shelves.push_back({key.first, key.second, static_cast<int>(samples.clues.size()),
                           median(samples.clues), median(samples.efforts), median(samples.hardSteps)});
    }
    return shelves;
}

std::string markdownTable(const std::vector<Shelf>& shelves) {
    std::string table =
        "| side | difficulty | puzzles | clues | effort | steps on its rung |\n"
        "|--:|--:|--:|--:|--:|--:|\n";
    for (const Shelf& shelf : shelves) {
        table += fmt::format("| {} | {} | {} | {} | {} | {} |\n", shelf.side, shelf.difficulty, shelf.count,
                             shelf.clues, shelf.effort, shelf.hardSteps);
    }
    return table;
}

}  // namespace zuvelo::puzzles
