/*
 * Builds the names of saved puzzles and step snapshots, and reads them back by parsing a name and
 * then comparing it with a freshly built one.
 */
#include "mod/game_files.hpp"

#include <fmt/core.h>

#include "engine/strings.hpp"

namespace zuvelo::mod {

std::string paddedId(int puzzleId) {
    return fmt::format("{:04}", puzzleId);
}

std::string gameFileName(const PuzzleType& type, int puzzleId, std::optional<int> step) {
    return fmt::format("game_{}_{}{}.json", type.code, paddedId(puzzleId),
                       step ? fmt::format("_{:03}", *step) : "");
}

std::optional<GameFile> parseGameFileName(const PuzzleType& type, std::string_view name) {
    const auto numbers = engine::between(name, type.key("game") + "_", ".json");
    if (!numbers) return std::nullopt;
    const auto fields = engine::split(*numbers, '_');
    const auto puzzleId = engine::parseDigits(fields.front());
    if (!puzzleId) return std::nullopt;

    const GameFile file{*puzzleId, fields.size() > 1 ? engine::parseDigits(fields.back()) : std::nullopt};
    // Refuses what the parsing above lets through, such as missing zeros, extra fields or a step
    // that is no number: game_zvb_42.json gives puzzle 42, whose real name is game_zvb_0042.json.
    if (gameFileName(type, file.puzzleId, file.step) != name) return std::nullopt;
    return file;
}

}  // namespace zuvelo::mod
