/*
 * Lets a test run a shell line and look at its exit status and its text, with paths quoted for the
 * shell.
 */
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kelvara {

struct Outcome {
    int status;
    std::string output; // both streams
};

inline std::string quoted(const std::filesystem::path& path)
{
    return '"' + path.string() + '"';
}

/// Runs a line of shell to its end.
inline Outcome runCommand(const std::string& line)
{
    std::FILE* pipe = popen(("(" + line + ") 2>&1").c_str(), "r");
    std::string output;
    for (std::array<char, 512> piece{}; std::fgets(piece.data(), piece.size(), pipe);)
        output += piece.data();
    const int status = pclose(pipe);
    // A shell killed by a signal has no exit code, so it yields -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace kelvara
