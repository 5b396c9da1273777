/*
 * Sets first and flushes second, so the flush includes the new value.
 */
#include "Classes/shell/GameState.h"

#include "engine/Engine.h"

namespace kelvara {

void storeSetting(std::string_view key, Settings::Value value)
{
    settings().set(key, std::move(value));
    settings().flush();
}

} // namespace kelvara
