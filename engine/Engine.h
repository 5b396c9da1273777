#pragma once

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace engine {

/// What the engine tells the game about its life.
class Application {
public:
    virtual ~Application() = default;

    virtual void chooseViewAttributes() = 0;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Joins a platform and an application. One exists at a time, and the functions below reach its parts.
class Engine {
public:
    explicit Engine(Platform outside);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();

    /// One frame: input, actions, per-frame steps, timers, then any change of scene, whose pictures the screen then
    /// makes ready.
    void step();
    void draw();

    const Platform platform;
    Assets assets;
    Audio audio;
    Settings settings;
    Random random;
    Director director;
    Input input;

private:
    std::unique_ptr<Application> application_;
};

const Platform& platform();
Assets& assets();
Audio& audio();
Settings& settings();
Random& dice();
Director& director();

/// Writes one line to the log.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

} // namespace engine
