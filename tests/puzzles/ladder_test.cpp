// The grader's techniques, held against the exhaustive search.
#include <set>

#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "solving/search.hpp"

namespace zuvelo::puzzles {
namespace {

// Drafts of every type at side 8, none of them yet sifted by the generator.
std::vector<Puzzle> hardDrafts(const PuzzleType& type) {
    Random random(1, type.code);
    std::vector<Puzzle> drafts;
    while (drafts.size() < 150) {
        if (auto draft = type.draft(Grid{8}, type.ladder.back().rung, random)) drafts.push_back(*draft);
    }
    return drafts;
}

// A technique that guesses would settle a cell on which two solutions differ, or settle one wrongly.
TEST(Ladder, EveryTechniqueIsOfUseAndConcludesOnlyWhatAllSolutionsShare) {
    for (const PuzzleType& type : allTypes()) {
        SCOPED_TRACE(type.name);
        std::set<const Technique*> used;
        for (const Puzzle& draft : hardDrafts(type)) {
            const Walkthrough walk = walkThrough(draft, type.ladder, type.ladder.back().rung);
            used.insert(walk.steps.begin(), walk.steps.end());
            for (const Marks& solution : findSolutions(type.rules(draft), 10)) {
                ASSERT_TRUE(std::ranges::equal(walk.board.marks(), solution, [](Mark concluded, Mark right) {
                    return concluded == Mark::Open || concluded == right;
                }));
            }
        }
        for (const Technique& technique : type.ladder)
            EXPECT_TRUE(used.contains(&technique)) << technique.name;
    }
}

TEST(Ladder, APuzzleYieldsToItsOwnRungAndNotToTheOnesBelow) {
    for (PuzzleType type : allTypes()) {
        type.lists = listPerSide(type.ladder.back().rung, {6});
        for (const auto& [puzzle, difficulty] : fromRecords(type, makeRecords(type, 2))) {
            EXPECT_TRUE(walkThrough(puzzle, type.ladder, difficulty).board.solved()) << type.name;
            EXPECT_FALSE(walkThrough(puzzle, type.ladder, difficulty - 1).board.solved()) << type.name;
        }
    }
}

}  // namespace
}  // namespace zuvelo::puzzles
