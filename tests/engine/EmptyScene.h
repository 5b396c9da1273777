#pragma once

#include "tests/support/Checks.h"

namespace kelvara {

/// A running scene with nothing in it, and a trace for callbacks to write in.
class EmptyScene : public testing::Test {
protected:
    Scene& openEmptyScene()
    {
        player.open(std::make_unique<Scene>("empty"));
        return *director().runningScene();
    }

    Action note(char letter)
    {
        return call([this, letter] { trace += letter; });
    }

    Player player;
    Scene& scene = openEmptyScene();
    std::string trace;
};

} // namespace kelvara
