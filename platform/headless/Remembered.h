#pragma once

#include <filesystem>
#include <map>

namespace headless {

/// Measures each version of a file once per process, so that a run of many games decodes nothing twice.
template <class Measure>
auto remembered(const std::filesystem::path& file, Measure measure)
{
    using Version = std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>;
    static std::map<Version, decltype(measure(file))> known;

    std::error_code error;
    const Version version{file, std::filesystem::file_size(file, error), std::filesystem::last_write_time(file, error)};
    const auto found = known.find(version);
    return found != known.end() ? found->second : known[version] = measure(file);
}

} // namespace headless
