/*
 * Logs each call to the host and answers it with a default value; getInstance also opens or closes
 * the exit prompt.
 */
#include "desktop/DesktopHost.h"

#include "desktop/ExitPrompt.h"
#include "engine/Engine.h"
#include "engine/HostText.h"

namespace desktop {

using namespace engine;

std::optional<HostValue> DesktopHost::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    log_.write("host", describeCall(method, arguments));
    if (std::string_view(method.name) == "getInstance")
        toggleExitPrompt();
    return std::optional<HostValue>(std::in_place);
}

void DesktopHost::toggleExitPrompt()
{
    // The tag lets a second call find the prompt that the first one added and remove it.
    constexpr unsigned promptTag = 1;
    Scene& scene = *director().runningScene();
    if (Node* prompt = scene.childWithTag(promptTag))
        prompt->removeFromParent();
    else
        scene.add<ExitPrompt>([this] { wantsToExit_ = true; }).setTag(promptTag);
}

} // namespace desktop
