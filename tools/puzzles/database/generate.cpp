#include "database/generate.hpp"

#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/parallel.hpp"
#include "database/standard.hpp"
#include "database/twins.hpp"

namespace zuvelo::puzzles {
namespace {

// Both lie far above what the shipped lists need; they only keep an impossible order from running for ever.
constexpr int kMostDrafts = 1'000'000;
constexpr int kMostTwins = 1'000;

// An empty place in a list. Each has its own random numbers, so it does not matter which thread fills it.
struct Vacancy {
    Grid grid;
    int difficulty;
    Random random;
};

// A puzzle should feel like its difficulty throughout, and not be an easier one with a single snag.
int fewestHardSteps(Grid grid) {
    return grid.side / 4;
}

[[noreturn]] void giveUp(const PuzzleType& type, const Vacancy& vacancy) {
    throw std::runtime_error(fmt::format("found no further {} puzzle of side {} and difficulty {}", type.code,
                                         vacancy.grid.side, vacancy.difficulty));
}

Puzzle makePuzzle(const PuzzleType& type, Vacancy& vacancy) {
    const int difficulty = vacancy.difficulty;
    for (int drafts = 0; drafts < kMostDrafts; ++drafts) {
        std::optional<Puzzle> puzzle = type.draft(vacancy.grid, difficulty, vacancy.random);
        if (!puzzle) continue;
        const Walkthrough walk = walkThrough(*puzzle, type.ladder, difficulty);
        if (!walk.board.solved() || walk.stepsOnRung(difficulty) < fewestHardSteps(vacancy.grid)) continue;
        if (!findFault(type, *puzzle, difficulty)) return std::move(*puzzle);
    }
    giveUp(type, vacancy);
}

std::vector<Vacancy> findVacancies(const PuzzleType& type, const std::vector<Entry>& entries,
                                   const Options& options) {
    std::vector<Vacancy> vacancies;
    for (const List& list : type.lists) {
        for (int place = sizeOf(list, entries); place < options.puzzlesPerList; ++place) {
            const int side = list.sides[place % list.sides.size()];
            const std::string stream = fmt::format("{} {} {} {}", type.code, list.difficulty, side, place);
            vacancies.push_back({Grid{side}, list.difficulty, Random(options.seed, stream)});
        }
    }
    return vacancies;
}

}  // namespace

void fillLists(const PuzzleType& type, Records& records, const Options& options, const Progress& progress) {
    const std::vector<Entry> entries = fromRecords(type, records);
    std::vector<Vacancy> vacancies = findVacancies(type, entries, options);
    std::vector<Puzzle> puzzles(vacancies.size());
    std::mutex progressMutex;
    std::size_t made = 0;
    parallelFor(vacancies.size(), options.threads, [&](std::size_t index) {
        puzzles[index] = makePuzzle(type, vacancies[index]);
        const std::scoped_lock lock(progressMutex);
        progress(++made, vacancies.size());
    });

    // Twins are replaced afterwards and in order, so that it is always the later one that gives way.
    std::set<Picture> known;
    for (const Entry& entry : entries) known.insert(twinKey(type, entry.puzzle));
    for (std::size_t index = 0; index < vacancies.size(); ++index) {
        for (int twins = 0; !known.insert(twinKey(type, puzzles[index])).second; ++twins) {
            if (twins == kMostTwins) giveUp(type, vacancies[index]);
            puzzles[index] = makePuzzle(type, vacancies[index]);
        }
        records.push_back(toRecord(type, {puzzles[index], vacancies[index].difficulty}, records.size()));
    }
}

}  // namespace zuvelo::puzzles
