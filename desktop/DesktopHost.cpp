#include "desktop/DesktopHost.h"

#include "engine/HostText.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace desktop {

using namespace engine;

std::optional<HostValue> DesktopHost::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    log_.write("host", describeCall(method, arguments));
    if (std::string_view(method.name) == "getInstance")
        promptDue_ = true;
    return HostValue{};
}

bool DesktopHost::wantsToExit(SDL_Window* window)
{
    if (!std::exchange(promptDue_, false))
        return false;

    enum Answer { stay, leave };
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, stay, "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, leave, "Exit"},
    }};
    const SDL_MessageBoxData prompt{.flags = SDL_MESSAGEBOX_INFORMATION,
                                    .window = window,
                                    .title = "Exit Kelvara",
                                    .message = "Do you want to leave the game?",
                                    .numbuttons = buttons.size(),
                                    .buttons = buttons.data(),
                                    .colorScheme = nullptr};
    int answer = stay;
    if (SDL_ShowMessageBox(&prompt, &answer) != 0)
        log_.write("host", std::string("Cannot show the exit prompt: ") + SDL_GetError());
    return answer == leave;
}

} // namespace desktop
