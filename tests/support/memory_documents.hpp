#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports.hpp"

namespace zuvelo::test {

// A documents directory in memory, which can be made to fail.
class MemoryDocuments : public engine::Documents {
public:
    enum class Change { write, remove, setAside };

    engine::FileContent read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes, engine::Durability durability) override;
    void remove(const std::string& name) override;
    bool setAside(const std::string& name) override;
    std::vector<std::string> list() override;
    void markForBackup(const std::string& name) override { backedUp.insert(name); }

    std::map<std::string, std::string> files;
    std::multimap<std::string, std::string> damaged;  // What was set aside.
    std::set<std::string> unreadable;
    std::set<std::string> flushed;  // Files whose last write was to survive a power cut.
    std::set<std::string> backedUp;
    int listings = 0;

    // Is asked before every change, which fails if it says no.
    std::function<bool(Change change, const std::string& name)> allows = [](Change, const std::string&) {
        return true;
    };
};

}  // namespace zuvelo::test
