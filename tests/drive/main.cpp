// kelvara-drive: plays the real game from a script, without a window, and prints what happens. See
// docs/architecture.md.

#include "tests/support/Player.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace kelvara;

// Exit status for bad options or a script line that makes no sense; errors thrown while playing
// give 1.
constexpr int badInput = 2;
constexpr const char* usage = "usage: kelvara-drive [--seed N] [--data DIR] [--resources DIR] < script\n";

// Takes the words two by two, so a name without its value leaves one word over and yields nothing.
std::optional<Launch> parseOptions(std::span<char*> words)
{
    Launch launch;
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        const std::string_view value = words[1];
        if (option == "--data") {
            launch.data = value;
        } else if (option == "--resources") {
            launch.resources = value;
        } else {
            const auto [end, error] = std::from_chars(value.begin(), value.end(), launch.seed);
            // The end must be reached too, or "7x" would pass as 7.
            if (option != "--seed" || error != std::errc{} || end != value.end())
                return std::nullopt;
        }
    }
    return words.empty() ? std::optional(launch) : std::nullopt;
}

void print(Seconds time, const std::string& text)
{
    std::printf("%.3f %s\n", time, text.c_str());
}

void printEvents(Player& player)
{
    for (const headless::Event& event : player.recorder.events())
        print(event.time, event.kind + ' ' + event.text);
    // Printed events are forgotten, so the next call shows just what happened since.
    player.recorder.forgetEvents();
}

bool atEnd(std::istream& words)
{
    // A failed read makes this false. Once the end has been reached the stream is left alone,
    // because skipping white space there would mark it as failed, and touch asks twice.
    return words && (words.eof() || (words >> std::ws).eof());
}

std::string restOf(std::istream& words)
{
    std::string rest;
    // Inner spaces are kept, so a path or banner text may hold several words.
    std::getline(words >> std::ws, rest);
    return rest;
}

bool touch(Player& player, void (Player::*event)(Point, int), std::istream& words)
{
    Point point;
    int finger = 0;
    // The finger may be left out and is then 0. "down 3 x" fails while reading y, so the next
    // check refuses it; a bad finger or a word after it is refused there as well.
    if (words >> point.x >> point.y && !atEnd(words))
        words >> finger;
    if (!atEnd(words))
        return false;
    (player.*event)(point, finger);
    return true;
}

bool letTimePass(Player& player, std::istream& words)
{
    Seconds duration = 0;
    if (!atEnd(words >> duration) || duration < 0)
        return false;
    player.wait(duration);
    return true;
}

void printStats(const Player& player)
{
    print(player.now(), "stats depth=" + std::to_string(director().depth()) +
                            " nodes=" + std::to_string(Node::liveCount()) +
                            " loops=" + std::to_string(player.recorder.loops().size()));
}

/// Returns false for a line that is no command.
bool perform(Player& player, const std::string& command, std::istream& words)
{
    const std::map<std::string, void (Player::*)(Point, int)> touches{
        {"down", &Player::down}, {"move", &Player::move}, {"up", &Player::up}, {"cancel", &Player::cancel}};
    const std::map<std::string, std::function<void(Player&)>> plain{{"back", &Player::back},
                                                                    {"background", &Player::background},
                                                                    {"foreground", &Player::foreground},
                                                                    {"stats", printStats}};
    if (touches.contains(command))
        return touch(player, touches.at(command), words);
    if (command == "wait")
        return letTimePass(player, words);

    // From here on the whole rest of the line is the argument. "stats now" matches no branch that
    // accepts it and is refused, while a picture that cannot be written throws, which gives status
    // 1 instead of 2.
    const std::string rest = restOf(words);
    if (plain.contains(command) && rest.empty())
        plain.at(command)(player);
    else if (command == "banner")
        player.banner(rest);
    else if (command != "shot" || rest.empty())
        return false;
    else if (!player.screenshot(rest))
        throw std::runtime_error("cannot write " + rest);
    return true;
}

int drive(const Launch& launch)
{
    const std::filesystem::path resources = launch.resources.empty() ? builtAssets() : launch.resources;
    if (!std::filesystem::is_directory(resources))
        throw std::runtime_error("no assets in " + resources.string());

    Player player(launch);
    // Building the player launches the game, so there may be events before the first command.
    printEvents(player);
    std::fflush(stdout);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream words(line);
        std::string command;
        // Blank lines and comments are counted, to keep the number in the error message right, but
        // are not answered with ok.
        if (!(words >> command) || command.starts_with('#'))
            continue;
        if (!perform(player, command, words)) {
            std::cerr << "kelvara-drive: cannot parse line " << number << ": " << line << '\n';
            return badInput;
        }
        printEvents(player);
        // The ok comes after the events of its command and is flushed at once, so a program that
        // drives this one through pipes can wait for it before sending the next line.
        print(player.now(), "ok");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int count, char** arguments)
{
    const std::optional<Launch> launch = parseOptions({arguments + 1, arguments + count});
    if (!launch) {
        std::cerr << usage;
        return badInput;
    }
    try {
        return drive(*launch);
    } catch (const std::exception& error) {
        std::cerr << "kelvara-drive: " << error.what() << '\n';
        return 1;
    }
}
