/*
 * Runs the game frame by frame and gives the rest of the program access to its services. The
 * constructor publishes the single instance in current, and the free functions go through it, so
 * they may be called only while an Engine exists. A step handles input, then the running scene,
 * then scene changes; draw only composes and presents.
 */
#include "engine/Engine.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(Platform outside)
    : platform(std::move(outside)), assets(platform), audio(platform.speaker, assets),
      settings(platform.data / "settings.json", platform.log), random(platform.seed),
      director(platform.screen, platform.log), input(director)
{
    assert(!current);
    current = this;
}

Engine::~Engine()
{
    current = nullptr;
}

bool Engine::launch(std::unique_ptr<Application> application)
{
    application_ = std::move(application);
    application_->chooseViewAttributes();
    const bool launched = application_->onLaunch();
    // Puts a scene that onLaunch asked for on the stack before the first step.
    director.endFrame();
    return launched;
}

void Engine::enterBackground()
{
    application_->onBackground();
}

void Engine::enterForeground()
{
    application_->onForeground();
}

void Engine::step()
{
    input.dispatch();
    director.step(director.frameInterval());
    if (director.endFrame()) {
        assets.emptyPictureCache();
        platform.screen.prepare(director.gatherEverything());
    }
}

void Engine::draw()
{
    platform.screen.present(director.compose());
}

const Platform& platform()
{
    return current->platform;
}

Assets& assets()
{
    return current->assets;
}

Audio& audio()
{
    return current->audio;
}

Settings& settings()
{
    return current->settings;
}

Random& dice()
{
    return current->random;
}

Director& director()
{
    return current->director;
}

void logLine(const char* format, ...)
{
    std::array<char, 512> line{};
    va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 511 characters and a terminating null.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    current->platform.log.write("game", line.data());
}

} // namespace engine
