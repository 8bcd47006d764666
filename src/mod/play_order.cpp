/*
 * Keeps a shuffled list of puzzle ids in the settings for each type and difficulty, and reads it
 * back. The two helpers that build orders write nothing: they return an object of settings keys
 * and new lists, which puzzleOrder gathers over all types and saves at the end. A stored order
 * keeps its sequence, so a database that grows only adds ids behind it.
 */
#include "mod/play_order.hpp"

#include <set>
#include <string>
#include <utility>

namespace zuvelo::mod {
namespace {

std::string orderKey(const PuzzleType& type, int difficulty) {
    return type.key("puzzle_order") + "_" + std::to_string(difficulty);
}

// A value that is no list counts as missing, as any value of a type that its key never has.
Json missingOrders(Services& services, const PuzzleType& type) {
    Json orders = Json::object();
    for (int difficulty = 1; difficulty <= type.difficulties; ++difficulty) {
        const std::string key = orderKey(type, difficulty);
        if (services.settings.value(key).is_array()) continue;
        std::vector<int> ids = services.database(type).idsOfDifficulty(difficulty);
        services.runtime.random.shuffle(ids);
        orders[key] = ids;
    }
    return orders;
}

Json lengthenedOrders(Services& services, const PuzzleType& type) {
    Json orders = Json::object();
    for (int difficulty = 1; difficulty <= type.difficulties; ++difficulty) {
        const std::string key = orderKey(type, difficulty);
        const Json& saved = services.settings.value(key);
        std::vector<int> ids = services.database(type).idsOfDifficulty(difficulty);
        if (!saved.is_array() || saved.size() >= ids.size()) continue;

        const std::size_t shortfall = ids.size() - saved.size();
        const std::vector<int> savedIds = storedPlayOrder(services.settings, type, difficulty);
        std::erase_if(
            ids, [known = std::set(savedIds.begin(), savedIds.end())](int id) { return known.contains(id); });
        services.runtime.random.shuffle(ids);
        // With [3, 9] stored and ids 1 to 4 in the database, the shortfall is 2 but 1, 2 and 4 are
        // left, because 9 matches none of them. The cut to two keeps the order as long as the
        // database, so the next call finds nothing to lengthen.
        if (ids.size() > shortfall) ids.resize(shortfall);

        Json& order = orders[key] = saved;
        for (const int id : ids) order.push_back(id);
    }
    return orders;
}

}  // namespace

void puzzleOrder(Services& services, std::span<const PuzzleType> types) {
    Json made = Json::object();
    Json changed = Json::object();  // Lengthened, or in place of a value that was no list.
    for (const PuzzleType& type : types) {
        const Json missing = missingOrders(services, type);
        // A key that is absent goes to complete, which gives way to a value that the file turns
        // out to hold. A key with a value of the wrong type needs save, because complete would
        // leave that value in place.
        for (const auto& order : missing.items()) {
            (services.settings.has(order.key()) ? changed : made)[order.key()] = order.value();
        }
        if (missing.empty()) changed.update(lengthenedOrders(services, type));
    }
    // Each save waits for the disk, so all types share one.
    if (!made.empty()) services.settings.complete(made);
    if (!changed.empty()) services.settings.save(changed);
}

std::vector<int> storedPlayOrder(const Settings& settings, const PuzzleType& type, int difficulty) {
    const Json& order = settings.value(orderKey(type, difficulty));
    std::vector<int> ids;
    if (!order.is_array()) return ids;
    for (const Json& entry : order) {
        if (const auto id = countOf(entry)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace zuvelo::mod
