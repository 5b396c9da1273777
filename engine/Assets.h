#pragma once

#include "engine/Platform.h"

#include <map>
#include <set>

namespace engine {

/// Finds packaged files by name and caches the pictures. A file that is absent or damaged is reported once.
class Assets {
public:
    explicit Assets(const Platform& platform) : platform_(platform) {}

    std::filesystem::path path(std::string_view name) const { return platform_.resources / name; }
    void reportMissing(std::string_view name);

    /// Null when it cannot be loaded.
    std::shared_ptr<const Picture> picture(std::string_view name);
    std::shared_ptr<const Picture> text(std::string_view text, const TextStyle& style);
    /// Forgets the pictures that no sprite or action holds.
    void emptyPictureCache();

private:
    const Platform& platform_;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace engine
