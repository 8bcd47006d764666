/*
 * Judges the records in parallel, then looks for twins in a single pass in id order. The entries
 * that survive both are the sole basis for the list sizes and the effort check, so a bad record
 * can also leave its list short. Problems are gathered in one list, those of records first.
 */
#include "database/verify.hpp"

#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/parallel.hpp"
#include "database/standard.hpp"
#include "database/survey.hpp"
#include "database/twins.hpp"

namespace zuvelo::puzzles {
namespace {

using Problems = std::vector<std::string>;

struct Verdict {
    Entry entry;
    std::optional<std::string> fault;
};

// A FormError becomes the fault of this one record, so the others still get their verdicts. The
// empty entry returned with it is not used, since the fault keeps it out of the good ones.
Verdict judge(const PuzzleType& type, const Record& record, std::size_t index) {
    try {
        const Entry entry = fromRecord(type, record, index);
        return {entry, findFault(type, entry.puzzle, entry.difficulty)};
    } catch (const FormError& error) {
        return {{}, error.what()};
    }
}

// Answers the entries that are in order.
std::vector<Entry> checkRecords(const PuzzleType& type, const Records& records, const Options& options,
                                Problems& problems) {
    // Sized beforehand, so each call writes to its own slot and needs no lock.
    std::vector<Verdict> verdicts(records.size());
    parallelFor(records.size(), options.threads,
                [&](std::size_t index) { verdicts[index] = judge(type, records[index], index); });

    std::vector<Entry> good;
    std::map<Picture, std::size_t> firstIds;
    for (std::size_t id = 1; id <= verdicts.size(); ++id) {
        auto& [entry, fault] = verdicts[id - 1];
        if (!fault) {
            // Records with a fault never get here, so none can make a good one look like a twin.
            // The first id stays in the map: if #2, #5 and #9 are twins, both later ones name #2.
            const auto [first, isNew] = firstIds.emplace(twinKey(type, entry.puzzle), id);
            if (!isNew) fault = fmt::format("is a twin of #{}", first->second);
        }
        if (fault) {
            problems.push_back(fmt::format("{} #{}: {}", type.code, id, *fault));
        } else {
            // The key was taken above and the verdict is not read again, so the entry can be moved
            // out.
            good.push_back(std::move(entry));
        }
    }
    return good;
}

void checkListSizes(const PuzzleType& type, const std::vector<Entry>& entries, int wanted,
                    Problems& problems) {
    for (const List& list : type.lists) {
        const int size = sizeOf(list, entries);
        // A list may hold more than wanted.
        if (size >= wanted) continue;
        problems.push_back(fmt::format("{} difficulty {}, side {}: has {} good puzzles, not {}", type.code,
                                       list.difficulty, fmt::join(list.sides, "/"), size, wanted));
    }
}

// Relies on the order of the shelves, which puts the next difficulty of the same side right after
// the easier one. Equal medians are a problem too: 40 after 40 is reported, 41 is not.
void checkEffortRises(const PuzzleType& type, const std::vector<Entry>& entries, Problems& problems) {
    const std::vector<Shelf> shelves = survey(type, entries);
    for (std::size_t index = 1; index < shelves.size(); ++index) {
        const Shelf& easier = shelves[index - 1];
        const Shelf& harder = shelves[index];
        if (harder.side != easier.side || harder.effort > easier.effort) continue;
        problems.push_back(fmt::format("{} difficulty {}, side {}: takes no more effort than difficulty {}",
                                       type.code, harder.difficulty, harder.side, easier.difficulty));
    }
}

}  // namespace

std::vector<std::string> findProblems(const PuzzleType& type, const Records& records,
                                      const Options& options) {
    Problems problems;
    const std::vector<Entry> good = checkRecords(type, records, options, problems);
    checkListSizes(type, good, options.puzzlesPerList, problems);
    checkEffortRises(type, good, problems);
    return problems;
}

}  // namespace zuvelo::puzzles
