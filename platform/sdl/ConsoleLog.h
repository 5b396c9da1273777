/*
 * Each message goes to standard error as its tag, a colon and the line, or is dropped when verbose
 * is off. Missing assets and shown scenes go through write too.
 */
#pragma once

#include "engine/Platform.h"

#include <cstdio>

namespace sdl {

/// The log on the standard error stream, or nowhere.
class ConsoleLog final : public engine::Log {
public:
    explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

    void write(std::string_view tag, std::string_view line) override
    {
        // A string_view need not end in a null character, as %s requires, so both are copied into
        // strings.
        if (verbose_)
            std::fprintf(stderr, "%s: %s\n", std::string(tag).c_str(), std::string(line).c_str());
    }
    void assetMissing(std::string_view name) override { write("missing", name); }
    void sceneShown(std::string_view name) override { write("scene", name); }

private:
    bool verbose_;
};

} // namespace sdl
