/*
 * Plays one puzzle on top of stored files with arbitrary contents and throws if the app reports an
 * error or does not find its way back to the start screen. The first line of the input names the
 * puzzle type, and the lines after it become the settings, the best times, the save file and the
 * snapshots, in this order.
 */
#include "proof/damaged_files.hpp"

#include <stdexcept>

#include "engine/strings.hpp"
#include "mod/game_files.hpp"
#include "scene/scenes.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

// Snapshots 0 to 2, so an input has up to seven lines that count.
constexpr int kSnapshots = 3;

mod::PuzzleType typeNamed(std::string_view code) {
    const auto types = scene::puzzleTypes();
    for (const mod::PuzzleType& type : types) {
        if (type.code == code) return type;
    }
    // An unknown code still picks a type, by its length: with four types, five characters would
    // give index 1. The same input thus leads to the same game.
    return types.at(code.size() % types.size());
}

void useEveryTool(Player& player) {
    if (player.seesLabel("BTN_RESUME")) player.tapLabel("BTN_RESUME");
    player.settle();
    // The steps come before the hint, because a hint cuts the redo tail. Damaged files may leave a
    // tool disabled, so each is checked first.
    for (const char* tool :
         {"btn_next_step", "btn_prev_step", "btn_prev_step", "btn_next_step", "btn_hint"}) {
        if (player.isEnabled(tool)) player.tapTool(tool);
    }
    player.tapCell(0);
    // Labels are looked up one by one, after the tap before has settled, because one tap can bring
    // up the next label.
    for (const char* key : {"BTN_CHECKERRORS", "BTN_ERASEERRORS", "BTN_SHOWSOLUTION", "BTN_HIDESOLUTION"}) {
        if (player.seesLabel(key)) player.tapLabel(key);
        player.settle();
    }
}

}  // namespace

void playWithFiles(std::string_view input) {
    // Built on the first call and shared by later ones, so the databases are cut down once.
    static const auto kShortDatabases = [] {
        TestResources resources;
        resources.keepFirstPuzzlesOnly();
        return resources.replaced;
    }();
    const auto lines = engine::split(input, '\n');
    const mod::PuzzleType type = typeNamed(lines.front());
    std::vector<std::string> names{"settings.json", type.key("stats") + ".json", mod::gameFileName(type, 1)};
    for (int step = 0; step < kSnapshots; ++step) names.push_back(mod::gameFileName(type, 1, step));

    Player player("simulator");
    player.resources.replaced = kShortDatabases;
    for (std::size_t file = 0; file < names.size() && file + 1 < lines.size(); ++file) {
        // An empty line leaves its file missing, and so does an input that ends early.
        if (!lines[file + 1].empty()) player.documents.files[names[file]] = lines[file + 1];
    }

    player.start();
    player.openList(type.code);
    player.openPuzzle(type.code, 1);
    useEveryTool(player);
    player.app().key("back");
    player.settle();
    player.app().key("back");

    const auto errors = player.takeEvents("error");
    if (!errors.empty()) throw std::runtime_error(errors.front().dump());
    if (player.scene() != "scene.start") throw std::runtime_error("The app is stuck on " + player.scene());
}

}  // namespace zuvelo::test
