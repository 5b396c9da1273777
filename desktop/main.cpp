/*
 * Reads the command line, then builds the desktop platform and runs the game on it. The exit code
 * is 0 after play or --help, 1 when play throws and 2 for an unknown option. The log, window,
 * speaker and host are made before the engine that uses them, and so outlive it.
 */
#include "Classes/shell/GameApplication.h"
#include "desktop/MainLoop.h"
#include "desktop/Memory.h"
#include "desktop/Quiet.h"
#include "platform/sdl/ConsoleLog.h"
#include "platform/sdl/Events.h"
#include "platform/sdl/Mixer.h"

#include <iostream>

namespace {

using namespace engine;
namespace fs = std::filesystem;
using Text = sdl::Owned<char, SDL_free>;

constexpr const char* usage = R"(usage: kelvara [--fullscreen] [--verbose] [--help]

A surgery game for young children. Drag each tool to the ring, with the mouse
or a finger. Escape is the back key.

  --fullscreen  fill the screen
  --verbose     write the log to the standard error stream
  --help        show this text
)";

struct Options {
    bool fullscreen = false;
    bool verbose = false;
};

/// Beside the program in a build tree, and in the data folder of its prefix once it is installed.
fs::path findAssets()
{
    // SDL may return null here; the program folder is then empty and "assets" is looked up in the
    // working directory.
    const Text base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : "";
    const fs::path installed = (program / KELVARA_INSTALLED_ASSETS).lexically_normal();
    // With an error code, is_directory answers false for an absent folder instead of throwing, so
    // the search moves on. An empty folder is passed over too.
    for (const fs::path& folder : {program / "assets", installed}) {
        std::error_code error;
        if (fs::is_directory(folder, error) && !fs::is_empty(folder, error))
            return folder;
    }
    throw std::runtime_error("no assets in " + (program / "assets").string() + " or " + installed.string());
}

/// The settings cope with a folder that cannot be made, so this only names it.
fs::path dataFolder()
{
    // A variable that is set but empty counts as unset. Without HOME as well, the result is the
    // relative path .local/share/kelvara.
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "kelvara";
    const char* home = SDL_getenv("HOME");
    return fs::path(home ? home : "") / ".local/share/kelvara";
}

void play(const Options& options)
{
    // Comes first so that what is allocated below already uses the heap it sets up.
    desktop::prepareHeapForPictures();
    const desktop::QuietErrors quiet(!options.verbose); // until play ends, so that main can still say why
    const fs::path resources = findAssets();
    sdl::ConsoleLog log(options.verbose);
    sdl::Window window(log, {.fullscreen = options.fullscreen});
    const std::unique_ptr<Speaker> speaker = sdl::openSpeaker(log);
    desktop::DesktopHost host(log);

    Engine engine(
        {window, *speaker, host, log, resources, dataFolder(), sdl::deviceLanguage(), std::random_device{}()});
    engine.launch(kelvara::appInit());
    desktop::playUntilClosed(engine, window, host);
}

} // namespace

int main(int count, char** arguments)
{
    Options options;
    // Options are handled in order, so an unknown one before --help still ends with 2.
    for (const std::string_view option : std::span(arguments + 1, arguments + count)) {
        if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--help") {
            std::cout << usage;
            return 0;
        } else {
            std::cerr << "kelvara: unknown option " << option << "\n\n" << usage;
            return 2;
        }
    }

    try {
        play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kelvara: " << error.what() << '\n';
        return 1;
    }
}
