#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "mod/ads.hpp"
#include "mod/analytics.hpp"
#include "mod/localize.hpp"
#include "mod/puzzle_database.hpp"
#include "mod/settings.hpp"
#include "mod/vars.hpp"

namespace zuvelo::mod {

struct Fonts {
    engine::Font bold;
    engine::Font medium;
    engine::Font sansBold;
    engine::Font sans;
};

// Everything that outlives a screen, made once a run and handed to every screen.
class Services {
public:
    // Completes the player's files and loads the language and the databases; throws if one is missing.
    Services(engine::Runtime& engineRuntime, BuildConfig buildConfig, std::vector<PuzzleType> types);

    std::string str(const std::string& key, const std::vector<std::string>& arguments = {}) const {
        return localize.str(key, arguments);
    }
    const PuzzleDatabase& database(const PuzzleType& type) const { return databases_.at(type.code); }
    std::int64_t now() const { return runtime.ports.clock.unixTime(); }
    void playSound(const std::string& name) const { runtime.ports.speaker.play(audioDir + name); }
    void openUrl(const std::string& url) const { runtime.ports.system.openUrl(url); }
    // The console is silent but in the simulator and in test mode.
    void print(std::string_view line) const;

    engine::Runtime& runtime;
    const BuildConfig config;
    const std::vector<PuzzleType> puzzleTypes;
    const Fonts fonts;
    Settings settings;
    Localize localize;
    MyData myData;
    Analytics analytics;
    Ads ads;

private:
    std::map<std::string, PuzzleDatabase> databases_;
};

}  // namespace zuvelo::mod
