#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// The string operations that every layer needs.
namespace zuvelo::engine {

inline std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Empty pieces are kept, also the one after a separator at the end.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// The number that a text of digits and nothing else spells, if it fits the type.
template <typename Integer = int>
std::optional<Integer> parseDigits(std::string_view text) {
    if (text.empty() || text.front() == '-') return std::nullopt;
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// What stands between the prefix and the suffix of a text that has both.
inline std::optional<std::string_view> between(std::string_view text, std::string_view prefix,
                                               std::string_view suffix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    if (!text.ends_with(suffix)) return std::nullopt;
    text.remove_suffix(suffix.size());
    return text;
}

}  // namespace zuvelo::engine
