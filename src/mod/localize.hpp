#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports.hpp"

namespace zuvelo::mod {

inline constexpr std::array<std::string_view, 7> kLanguages{"de", "en", "es", "fr", "it", "nl", "pt"};
inline constexpr std::string_view kFallbackLanguage = "en";

// The texts of one language at a time, from lang/<code>.txt: one `KEY = text` a line.
class Localize {
public:
    explicit Localize(engine::Resources& resources) : resources_(resources) {}

    // Throws when the language's file is missing or holds no text.
    void setLocale(std::string_view code);
    const std::string& locale() const { return locale_; }

    // With arguments, each "%s" takes the next one and "%%" is a per cent sign; without, the text is as
    // stored. Throws for a missing key or a missing argument.
    std::string str(const std::string& key, const std::vector<std::string>& arguments = {}) const;

private:
    engine::Resources& resources_;
    std::string locale_{kFallbackLanguage};
    std::map<std::string, std::string> langTbl_;
};

}  // namespace zuvelo::mod
