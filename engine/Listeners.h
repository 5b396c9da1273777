#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace engine {

struct Touch {
    int finger = 0;
    Point position; // on the screen, in design units
};

enum class TouchPhase { began, moved, ended, cancelled };

enum class Key { back = 6 };

/// Hears each finger on its own. Returning true from `began` claims the touch: its moves and its end follow.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    bool swallows = false; // a touch that it claims reaches nothing behind it
    bool enabled = true;
};

struct KeyListener {
    std::function<void(Key)> released{};
    bool enabled = true;
};

} // namespace engine
