#pragma once

#include <array>
#include <charconv>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

#include "engine/geometry.hpp"

// What the command lines of the programs that run the app have in common.
namespace zuvelo::desktop {

// Whole pixels from 1 to 8192 on each side, as "480x800"; nothing when the text is not of that form.
inline std::optional<engine::Size> parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pixels);
        const bool isWhole = error == std::errc{} && end == digits.data() + digits.size();
        return isWhole && pixels >= 1 && pixels <= 8192 ? pixels : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const int width = side(text.substr(0, cross));
    const int height = side(text.substr(cross + 1));
    if (width == 0 || height == 0) return std::nullopt;
    return engine::Size{1.0 * width, 1.0 * height};
}

// Into a size, or an optional one.
void addSizeOption(CLI::App& cli, auto& size) {
    const auto store = [&size](const std::string& text) {
        const auto parsed = parseSize(text);
        if (!parsed)
            throw CLI::ValidationError("--size", "give width x height in pixels, each 1 to 8192, as 480x800");
        size = *parsed;
    };
    cli.add_option_function<std::string>("--size", store, "Of the screen, in pixels")->option_text("WxH");
}

inline CLI::Option* addInsetsOption(CLI::App& cli, engine::Insets& insets) {
    const auto store = [&insets](const std::array<double, 4>& edges) {
        insets = {edges[0], edges[1], edges[2], edges[3]};
    };
    return cli
        .add_option_function<std::array<double, 4>>("--insets", store, "Of the safe area, in content units")
        ->option_text("T,L,B,R")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 200.0));
}

// Gives the exit code. A bad option or a failed start is one line on standard error, and 2.
inline int runProgram(CLI::App& cli, int argc, char** argv, const std::function<void()>& program) {
    try {
        cli.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const std::exception& error) {
        std::cerr << cli.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace zuvelo::desktop
