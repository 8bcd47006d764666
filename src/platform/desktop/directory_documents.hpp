#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ports.hpp"

namespace zuvelo::desktop {

// The player's files in a directory of the machine. A write goes to a draft, which then takes the
// file's place.
class DirectoryDocuments : public engine::Documents {
public:
    // Creates the directory. Throws std::runtime_error when it cannot be written.
    explicit DirectoryDocuments(std::filesystem::path directory);

    engine::FileContent read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes, engine::Durability durability) override;
    void remove(const std::string& name) override;
    bool setAside(const std::string& name) override;
    std::vector<std::string> list() override;

private:
    std::vector<std::string> allFiles() const;
    void removeAbandonedDrafts();

    std::filesystem::path directory_;
    std::filesystem::path draft_;  // Named after the process, so that two running apps never share one.
};

}  // namespace zuvelo::desktop
