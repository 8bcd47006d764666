/*
 * Finds solutions by elimination and guessing. The tables are applied to the given marks until
 * none of them fills in another cell; then an open cell is guessed, the tables holding it are
 * applied again, and the search goes deeper or tries the other mark. Each guess has its own copy
 * of the marks, while the dead-end counts and the solutions found belong to the whole search.
 */
#include "solving/search.hpp"

#include <set>
#include <utility>

namespace zuvelo::puzzles {
namespace {

// Keeps a reference to the rules and pointers into their tables, so the rules must outlive the
// search and stay unchanged meanwhile.
class Search {
public:
    // With `random`, chance decides which mark of a cell is tried first.
    Search(const Rules& rules, std::size_t limit, Random* random)
        : rules_(rules),
          limit_(limit),
          random_(random),
          tablesOf_(rules.given.size() + rules.hiddenCells),
          deadEnds_(tablesOf_.size()) {
        for (const Table& table : rules.tables) {
            for (const int cell : table.cells) tablesOf_[cell].push_back(&table);
        }
    }

    std::vector<Marks> run() {
        Marks marks = rules_.given;
        marks.resize(tablesOf_.size(), Mark::Open);
        Pending all;
        for (const Table& table : rules_.tables) all.push_back(&table);
        if (narrow(marks, std::move(all))) branch(marks);
        return {solutions_.begin(), solutions_.end()};
    }

private:
    using Pending = std::vector<const Table*>;

    void branch(const Marks& marks) {
        const std::optional<int> cell = mostTroublesomeOpenCell(marks);
        if (!cell) {
            // The hidden cells sit at the end and are cut off here. Solutions that differ only in
            // them become one entry of the set and count once towards the limit.
            solutions_.emplace(marks.begin(), marks.end() - rules_.hiddenCells);
            return;
        }
        const Mark first = markOf(random_ == nullptr || random_->below(2) == 0);
        for (const Mark mark : {first, opposite(first)}) {
            if (solutions_.size() == limit_) return;
            Marks next = marks;
            next[*cell] = mark;
            if (narrow(next, tablesOf_[*cell])) {
                branch(next);
            } else {
                ++deadEnds_[*cell];
            }
        }
    }

    // Going first where the dead ends have been keeps the search from meeting them again and again.
    std::optional<int> mostTroublesomeOpenCell(const Marks& marks) const {
        std::optional<int> worst;
        for (int cell = 0; cell < std::ssize(marks); ++cell) {
            if (marks[cell] == Mark::Open && (!worst || deadEnds_[cell] > deadEnds_[*worst])) worst = cell;
        }
        return worst;
    }

    // False if the marks break a rule.
    bool narrow(Marks& marks, Pending pending) {
        while (!pending.empty()) {
            const Table& table = *pending.back();
            pending.pop_back();
            if (narrowBy(table, marks, pending)) continue;
            for (const int cell : table.cells) ++deadEnds_[cell];
            return false;
        }
        // Asked when the tables have nothing more to add, though cells may still be open, so
        // `allows` has to accept unfinished marks that can still be completed.
        return rules_.allows(marks);
    }

    // Fills in the cells for which the table leaves only one mark. False if none of its patterns fits.
    bool narrowBy(const Table& table, Marks& marks, Pending& pending) const {
        const int width = static_cast<int>(table.cells.size());
        Bits known = 0;
        Bits on = 0;
        for (int position = 0; position < width; ++position) {
            if (marks[table.cells[position]] != Mark::Open) known |= bitAt(position);
            if (marks[table.cells[position]] == Mark::On) on |= bitAt(position);
        }
        Bits mayBeOn = 0;
        Bits mayBeOff = 0;
        for (const Bits pattern : table.patterns) {
            if ((pattern & known) != on) continue;
            mayBeOn |= pattern;
            mayBeOff |= ~pattern;
        }
        if ((mayBeOn | mayBeOff) == 0) return false;
        for (int position = 0; position < width; ++position) {
            // With the patterns 01 and 10 and position 0 known to be on, only 01 fits. Position 1
            // is then missing from mayBeOn, and its cell becomes off.
            if (hasBit(known | (mayBeOn & mayBeOff), position)) continue;
            const int cell = table.cells[position];
            marks[cell] = markOf(hasBit(mayBeOn, position));
            for (const Table* other : tablesOf_[cell]) {
                // This table needs no second look: the patterns that still fit already agree with
                // the marks just made.
                if (other != &table) pending.push_back(other);
            }
        }
        return true;
    }

    const Rules& rules_;
    std::size_t limit_;
    Random* random_;
    std::vector<Pending> tablesOf_;
    std::vector<int> deadEnds_;
    std::set<Marks> solutions_;
};

}  // namespace

std::vector<Marks> findSolutions(const Rules& rules, std::size_t limit) {
    return Search(rules, limit, nullptr).run();
}

// A limit of one ends the search at the first solution. Chance picks the marks, not among
// solutions, so some may be likelier than others.
std::optional<Marks> randomSolution(const Rules& rules, Random& random) {
    std::vector<Marks> found = Search(rules, 1, &random).run();
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

}  // namespace zuvelo::puzzles
