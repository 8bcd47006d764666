#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports.hpp"

namespace zuvelo::desktop {

// The resources that ship with the running program, which lie alike in the build tree and in an
// installed copy. Throws std::runtime_error when they are missing.
std::filesystem::path findResources();

// The source tree holds no fonts, so a font that `root` lacks is the one that ships with the program.
std::filesystem::path locateResource(const std::filesystem::path& root, std::string_view path);

// The app's resources in a directory of the machine.
class DirectoryResources : public engine::Resources {
public:
    explicit DirectoryResources(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& path) override;

private:
    std::filesystem::path root_;
};

}  // namespace zuvelo::desktop
