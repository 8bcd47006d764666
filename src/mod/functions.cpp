#include "mod/functions.hpp"

#include "mod/best_times.hpp"
#include "mod/game_files.hpp"
#include "mod/play_order.hpp"

namespace zuvelo::mod {

bool checkConnection(const Services& services) {
    return services.runtime.ports.network.isConnected();
}

bool checkButtonAvailable(Services& services) {
    return checkConnection(services) && services.ads.canShow(AdType::rewardedVideo);
}

bool markHelpRead(Settings& settings, const PuzzleType& type) {
    const std::string key = type.key("isReadexplanation");
    // Only a stored false turns true: true, no value or a value of another type stays as it is.
    if (settings.value(key) != engine::Json(false)) return false;
    settings.save({{key, true}});
    return true;
}

void resetProgress(Services& services, const PuzzleType& type) {
    engine::JsonStore& store = services.runtime.store;
    BestTimes(store, type).clear();
    services.settings.save(defaultChoices(type));
    puzzleOrder(services, {&type, 1});
    for (const std::string& name : services.runtime.ports.documents.list()) {
        if (parseGameFileName(type, name)) store.remove(name);
    }
}

}  // namespace zuvelo::mod
