#pragma once

#include "engine/Geometry.h"

#include <chrono>

namespace sdl {

/// Measures the time since it was made.
class Stopwatch {
public:
    engine::Seconds elapsed() const
    {
        return std::chrono::duration<engine::Seconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace sdl
