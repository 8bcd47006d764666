#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mod/puzzle_type.hpp"

// The names of the files that hold a puzzle in progress: its save file and its step snapshots.
namespace zuvelo::mod {

// At least four digits, as in file names and best-time files.
std::string paddedId(int puzzleId);

// game_zvb_0042.json, or with a step game_zvb_0042_007.json.
std::string gameFileName(const PuzzleType& type, int puzzleId, std::optional<int> step = std::nullopt);

struct GameFile {
    int puzzleId = 0;
    std::optional<int> step;  // Of a snapshot.
};

// Only for a name exactly as gameFileName makes it.
std::optional<GameFile> parseGameFileName(const PuzzleType& type, std::string_view name);

}  // namespace zuvelo::mod
