/*
 * Java enters a single game object through four native functions. appInitEntry builds it,
 * launchEntry hands its application to the engine, and frameEntry then polls events, steps and
 * draws once per call. The entries run their work inside guarded, and those that need the game
 * reach it through initialised(), which throws if appInitEntry has not built one.
 */
#include "jvm/Exports.h"

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/demoClass.h"
#include "platform/jvm/JavaHost.h"
#include "platform/sdl/ConsoleLog.h"
#include "platform/sdl/Events.h"
#include "platform/sdl/Mixer.h"

namespace {

using namespace engine;

/// The game inside a Java host, from the app-init entry until the process ends.
struct HostedGame {
    HostedGame(JNIEnv& java, const std::string& resources, const std::string& data)
        : host(java),
          engine({window, *speaker, host, log, resources, data, sdl::deviceLanguage(), std::random_device{}()})
    {
    }

    // Declaration order is construction order: window and speaker use log, and engine is given
    // window, speaker, host and log, so each must stand before its users.
    sdl::ConsoleLog log{true};
    sdl::Window window{log, {}};
    std::unique_ptr<Speaker> speaker = sdl::openSpeaker(log);
    jvm::JavaHost host;
    Engine engine;
    sdl::Events events{engine, window};
    std::unique_ptr<Application> application = kelvara::appInit();
};

std::unique_ptr<HostedGame> game;

HostedGame& initialised()
{
    if (!game)
        throw std::logic_error("appInit has not been called");
    return *game;
}

/// No C++ exception may cross into Java.
void guarded(JNIEnv* java, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        // ThrowNew only leaves the exception pending until the native function returns, so the
        // code after guarded still runs.
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

} // namespace

void appInitEntry(JNIEnv* java, jclass, jstring resources, jstring data)
{
    guarded(java, [&] {
        if (!game)
            game = std::make_unique<HostedGame>(*java, jvm::textOf(*java, resources), jvm::textOf(*java, data));
    });
}

void launchEntry(JNIEnv* java, jclass)
{
    guarded(java, [] {
        // The move leaves application null, so a second call launches nothing.
        if (initialised().application)
            game->engine.launch(std::move(game->application));
    });
}

jboolean frameEntry(JNIEnv* java, jclass)
{
    bool open = false;
    guarded(java, [&] {
        open = initialised().events.poll();
        if (game->window.isOpen() && !game->events.inBackground()) {
            game->engine.step();
            game->engine.draw();
        }
    });
    return open ? JNI_TRUE : JNI_FALSE;
}

void scaleMyViewEntry(JNIEnv* java, jclass, jstring percentage)
{
    guarded(java, [&] {
        initialised();
        kelvara::ScaleMyView(jvm::textOf(*java, percentage));
    });
}
