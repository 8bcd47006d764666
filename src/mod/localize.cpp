/*
 * Parses a language file into a table and looks up texts in it, filling in arguments where some
 * are given. The table starts empty, so setLocale must have succeeded before str can find a text.
 */
#include "mod/localize.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/strings.hpp"

namespace zuvelo::mod {
namespace {

std::map<std::string, std::string> parseTexts(std::string_view file) {
    std::map<std::string, std::string> texts;
    for (const std::string_view line : engine::split(file, '\n')) {
        // An equals sign that ends the line is part of the text.
        const auto equals = line.substr(0, line.size() - 1).rfind('=');
        // The last equals sign splits the line, so "A = b = c" has the key "A = b". In an empty
        // line the size minus one wraps round to the largest value, substr still gives an empty
        // text, and the line is skipped here.
        if (equals == std::string_view::npos || equals == 0) continue;
        // When a key occurs twice, the later line wins.
        texts[std::string(engine::trim(line.substr(0, equals)))] = engine::trim(line.substr(equals + 1));
    }
    return texts;
}

std::string fillIn(const std::string& key, std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    auto argument = arguments.begin();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view pair = text.substr(at, 2);
        if (pair == "%s") {
            if (argument == arguments.end())
                throw std::runtime_error("Too few arguments for the text " + key);
            result += *argument++;
        } else {
            result += text[at];
        }
        // Both signs are two characters long, so the second one is skipped. That way "%%s" becomes
        // "%s" without taking an argument, while a lone "%" is copied as it is.
        if (pair == "%s" || pair == "%%") ++at;
    }
    return result;
}

}  // namespace

void Localize::setLocale(std::string_view code) {
    const std::string path = fmt::format("lang/{}.txt", code);
    auto texts = parseTexts(resources_.read(path).value_or(""));
    if (texts.empty()) throw std::runtime_error("The language file " + path + " is missing or damaged");
    // Reached only with a usable table, so a failed switch leaves the former language in place.
    locale_ = code;
    langTbl_ = std::move(texts);
}

std::string Localize::str(const std::string& key, const std::vector<std::string>& arguments) const {
    const auto entry = langTbl_.find(key);
    if (entry == langTbl_.end()) {
        throw std::runtime_error(
            fmt::format("Localization string not found! Please add \"{}\" to lang/{}.txt", key, locale_));
    }
    return arguments.empty() ? entry->second : fillIn(key, entry->second, arguments);
}

}  // namespace zuvelo::mod
