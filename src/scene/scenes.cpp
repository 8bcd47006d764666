/*
 * Ties each scene name to a factory that makes its screen, and lists the puzzle types. Both public
 * functions read typeTable(), so one new row there gives a type its place in the list as well as
 * its scene. The names have to match what gotoScene() is given, such as "scene.menu" in the relay
 * after a language switch.
 */
#include "scene/scenes.hpp"

#include <memory>

#include "puzzle/puzzle_screen.hpp"
#include "scene/consent.hpp"
#include "scene/games.hpp"
#include "scene/language_change.hpp"
#include "scene/menu.hpp"
#include "scene/start.hpp"

namespace zuvelo::scene {
namespace {

struct TypeRow {
    PuzzleType type;
    puzzle::RulesFactory makeRules;
};

// The one table of puzzle types.
std::vector<TypeRow> typeTable() {
    using enum mod::DifficultyForm;
    // clang-format off
    return {
        // code   difficulties  sizes               default size  rules
        {{"zvb",   4, text,     {6, 8, 10, 12, 14}, 6},           makeZvbRules},
        {{"zvh",   5, text,     {},                 {}},          makeZvhRules},
        {{"zvkak", 2, number,   {4, 5, 6, 7, 8},    4},           makeZvkakRules},
        {{"zvnet", 2, number,   {6, 9, 12},         6},           makeZvnetRules},
        {{"zv3ir", 2, number,   {6, 8, 10, 12, 14}, 6},           makeZv3irRules},
        {{"zvtat", 2, number,   {8, 12, 16},        8},           makeZvtatRules},
    };
    // clang-format on
}

template <typename Screen>
void addScene(Services& services, const std::string& name) {
    // The factory holds services by reference, so services has to live for as long as scenes can
    // be made.
    services.runtime.scenes.add(name, [&services] { return std::make_unique<Screen>(services); });
}

}  // namespace

std::vector<PuzzleType> puzzleTypes() {
    std::vector<PuzzleType> types;
    for (const TypeRow& row : typeTable()) types.push_back(row.type);
    return types;
}

void addScenes(Services& services) {
    addScene<StartScreen>(services, "scene.start");
    addScene<MenuScreen>(services, "scene.menu");
    addScene<ConsentScreen>(services, "scene.consent");
    addScene<LanguageChange>(services, "scene.language_change");
    for (const TypeRow& row : typeTable()) {
        // The row is captured by value because the table is a temporary that ends with the loop,
        // while the factory is kept for later.
        services.runtime.scenes.add(row.type.sceneName(), [&services, row] {
            return std::make_unique<puzzle::PuzzleScreen>(services, row.type, row.makeRules);
        });
    }
}

}  // namespace zuvelo::scene
