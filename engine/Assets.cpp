/*
 * Loads pictures and renders text through the platform's screen, and remembers reported names so
 * that repeated failures are logged once.
 */
#include "engine/Assets.h"

#include "engine/Sprite.h"

namespace engine {

void Assets::reportMissing(std::string_view name)
{
    if (reported_.emplace(name).second)
        platform_.log.assetMissing(name);
}

std::shared_ptr<const Picture> Assets::picture(std::string_view name)
{
    if (const auto cached = pictures_.find(name); cached != pictures_.end())
        return cached->second;
    std::shared_ptr<const Picture> loaded = platform_.screen.loadPicture(path(name));
    if (!loaded)
        reportMissing(name);
    // A failed load is stored as null, so later requests return null without another attempt.
    return pictures_[std::string(name)] = std::move(loaded);
}

std::shared_ptr<const Picture> Assets::text(std::string_view text, const TextStyle& style)
{
    std::shared_ptr<const Picture> rendered = platform_.screen.renderText(text, style, path(style.font));
    if (!rendered)
        reportMissing(style.font);
    return rendered;
}

void Assets::emptyPictureCache()
{
    // A count of 1 means that only the cache holds the picture. Null entries count 0 and stay.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
