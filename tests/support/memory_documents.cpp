/*
 * Keeps documents in maps, so that a test can inspect them and make operations fail. Writing,
 * removing and setting aside first ask allows, and change nothing if it refuses; reading fails for
 * names listed in unreadable.
 */
#include "support/memory_documents.hpp"

namespace zuvelo::test {

engine::FileContent MemoryDocuments::read(const std::string& name) {
    using Status = engine::FileContent::Status;
    if (unreadable.contains(name)) return {Status::unreadable};
    const auto file = files.find(name);
    return file == files.end() ? engine::FileContent{} : engine::FileContent{Status::read, file->second};
}

bool MemoryDocuments::write(const std::string& name, std::string_view bytes, engine::Durability durability) {
    if (!allows(Change::write, name)) return false;
    files[name] = bytes;
    // The mark belongs to the last write, so an ordinary write takes it away again.
    flushed.erase(name);
    if (durability == engine::Durability::survivesPowerCut) flushed.insert(name);
    return true;
}

void MemoryDocuments::remove(const std::string& name) {
    if (allows(Change::remove, name)) files.erase(name);
}

bool MemoryDocuments::setAside(const std::string& name) {
    if (!files.contains(name) || !allows(Change::setAside, name)) return false;
    // Moves the entry over; the multimap keeps earlier damaged copies of the same name.
    damaged.insert(files.extract(name));
    return true;
}

std::vector<std::string> MemoryDocuments::list() {
    ++listings;
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const auto& file : files) names.push_back(file.first);
    return names;
}

}  // namespace zuvelo::test
