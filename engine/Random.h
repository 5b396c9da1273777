#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(unsigned seed) : generator_(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }
    double between(double low, double high) { return low + (high - low) * next() / 4294967296.0; }

private:
    std::mt19937 generator_;
};

} // namespace engine
