/*
 * Holds settings in a map that is filled from a JSON file at construction and written back by
 * `flush` when something has changed. A file that does not parse to an object is renamed out of
 * the way first, so the next flush cannot overwrite it.
 */
#include "engine/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Settings::Settings(fs::path file, Log& log) : file_(std::move(file)), log_(log)
{
    std::error_code error;
    if (fs::exists(file_, error) && !load())
        setAside();
}

void Settings::set(std::string_view key, Value value)
{
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    // The comparison must come before the assignment. Setting an equal value causes no write, but
    // a different type counts as a change, even 1 against 1.0.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::flush()
{
    if (!changed_)
        return;
    json document = json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);

    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    const fs::path draft = file_.string() + ".new";
    std::ofstream stream(draft);
    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw.
    stream << document.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    // Closing pushes out the buffered rest, so the check below also sees a late write error before
    // the draft replaces the file.
    stream.close();
    if (stream)
        fs::rename(draft, file_, error);

    // After a failure the values still count as changed, and the next flush tries again.
    changed_ = !stream || error;
    // The game flushes at every launch step; a folder that cannot be written is said once, not each time.
    if (changed_ && !unwritable_)
        log_.write("settings", "Cannot write " + file_.string());
    unwritable_ = changed_;
}

bool Settings::load()
{
    std::error_code error;
    if (!fs::is_regular_file(file_, error))
        return false;
    const json document = json::parse(std::ifstream(file_), nullptr, false);
    if (!document.is_object())
        return false;
    for (const auto& [key, value] : document.items()) {
        // Whole numbers are tested first because `is_number` holds for them too.
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_number())
            values_[key] = value.get<double>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
    }
    return true;
}

void Settings::setAside()
{
    std::error_code error;
    fs::path aside = file_.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = file_.string() + ".damaged-" + std::to_string(copy);
    fs::rename(file_, aside, error);
    log_.write("settings", file_.string() + (error ? " is damaged" : " is damaged; kept as " + aside.string()));
}

} // namespace engine
