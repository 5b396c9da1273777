#pragma once

#include "engine/Platform.h"

#include <map>

namespace engine {

/// Values that outlive the process, in one JSON file. A key that is absent, or of another type, reads as false, 0 or
/// empty text.
class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;

    /// A damaged file is set aside, and the settings start empty.
    Settings(std::filesystem::path file, Log& log);

    template <class T>
    T get(std::string_view key) const
    {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void set(std::string_view key, Value value);
    /// Replaces the file in one move, so that a kill at any moment leaves the old or the new settings.
    void flush();

private:
    bool load();
    void setAside();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool unwritable_ = false; // the last flush failed, and said so
};

} // namespace engine
