/*
 * Makes a uniquely named folder under the system's temporary path and removes it with its contents
 * when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelvara {

/// An empty folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "kelvara-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot create " + name);
        path_ = name;
    }

    ~TemporaryFolder()
    {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // A copy would remove the same folder a second time, while the other object may still use it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace kelvara
