/*
 * Builds the objects that all screens share. C++ initializes members in the order of their
 * declaration in the class, whatever the list here says, and the order matters: settings needs
 * config and puzzleTypes, myData needs settings, and analytics and ads need myData. The
 * constructor body then uses them to set the language and volume and to prepare each type's files.
 */
#include "mod/services.hpp"

#include <utility>

#include "mod/best_times.hpp"

namespace zuvelo::mod {
namespace {

Fonts makeFonts(engine::Typesetter& typesetter) {
    const auto font = [&](const std::string& name) { return engine::Font(typesetter, fontDir + name); };
    return {font("Futura-Bold.ttf"), font("Futura-Medium.ttf"), font("OpenSans-Bold.ttf"),
            font("OpenSans.ttf")};
}

}  // namespace

Services::Services(engine::Runtime& engineRuntime, BuildConfig buildConfig, std::vector<PuzzleType> types)
    : runtime(engineRuntime),
      config(std::move(buildConfig)),
      puzzleTypes(std::move(types)),
      fonts(makeFonts(runtime.ports.typesetter)),
      settings(runtime.store, defaultSettings(runtime.ports, config, puzzleTypes)),
      localize(runtime.ports.resources),
      myData(makeMyData(runtime, config, settings)),
      analytics(runtime, config, myData),
      ads(runtime, config, myData) {
    const engine::DeviceInfo& device = runtime.ports.system.device();
    if (myData.isHTML5) print(device.browserName);
    localize.setLocale(chooseLanguage(settings, device.language));
    runtime.ports.speaker.setVolume(myData.masterVolume());

    for (const PuzzleType& type : puzzleTypes) {
        BestTimes(runtime.store, type).createIfMissing();
        // The database is built in place in the map. If its file is missing or damaged, its
        // constructor throws and no Services object comes into being.
        databases_.try_emplace(type.code, runtime.ports.resources, type);
    }
}

void Services::print(std::string_view line) const {
    if (config.isTestMode || myData.modeSimulator) runtime.ports.system.log(line);
}

}  // namespace zuvelo::mod
