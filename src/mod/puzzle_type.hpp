#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvelo::mod {

// How a type's database spells a difficulty: as 1 or as "1".
enum class DifficultyForm { number, text };

// What the app knows of a puzzle type besides its rules.
struct PuzzleType {
    std::string code;
    int difficulties = 0;  // They count from 1.
    DifficultyForm difficultyForm = DifficultyForm::number;
    std::vector<int> sizes;  // None when each list mixes its sizes.
    std::optional<int> defaultSize;

    // A settings key or a file's stem: "isLastPuzzle" gives "isLastPuzzle_zvb".
    std::string key(std::string_view stem) const { return std::string(stem) + "_" + code; }
    // "TXT_HELP" gives "TXT_HELP_ZVB".
    std::string textKey(std::string_view stem) const { return std::string(stem) + "_" + upperCode(); }
    // "btn_hint" gives "btn_hint_zvb.png".
    std::string image(std::string_view stem) const { return key(stem) + ".png"; }
    std::string sceneName() const { return key("scene.game"); }

    std::string upperCode() const {
        std::string upper = code;
        for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
        return upper;
    }
};

// A code that is kept free for one more type: it has settings keys, and nothing else.
inline PuzzleType reservedType() {
    return {.code = "zvs"};
}

}  // namespace zuvelo::mod
