#pragma once

#include <filesystem>
#include <string_view>

#include "engine/ports.hpp"

// Whole files, read and written without exceptions.
namespace zuvelo::desktop {

// Anything but a regular file of a sane size is unreadable.
engine::FileContent readFile(const std::filesystem::path& file);

// Not atomic. When it fails, errno says why.
bool writeFile(const std::filesystem::path& file, std::string_view bytes, engine::Durability durability);

// Makes the names in the directory outlast a power cut.
void flushDirectory(const std::filesystem::path& directory);

}  // namespace zuvelo::desktop
