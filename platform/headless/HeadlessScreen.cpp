/*
 * Pictures know their true size from the start, while a file's pixels are decoded only when save
 * needs them. loadPicture measures through remembered, so the same file is not decoded again just
 * for its size; renderText has its pixels at once and keeps them. save gives the rasteriser a
 * callback that fetches the pixels of each picture it meets.
 */
#include "platform/headless/HeadlessScreen.h"

#include "platform/headless/Rasteriser.h"
#include "platform/headless/Remembered.h"

namespace headless {
namespace {

using namespace engine;
using images::Bitmap;
namespace fs = std::filesystem;

/// Decodes its pixels only when a frame is saved.
class LazyPicture final : public Picture {
public:
    LazyPicture(const fs::path& file, Size size) : Picture(file.filename(), size), file_(file) {}
    LazyPicture(std::string_view text, Size size, Bitmap pixels)
        : Picture(std::string(text), size), pixels_(std::move(pixels))
    {
    }

    const Bitmap& pixels() const
    {
        // Empty means not decoded yet. A file that no longer loads becomes one transparent pixel,
        // so that sampling has something to read.
        if (pixels_.pixels.empty())
            pixels_ = images::load(file_).value_or(Bitmap(1, 1));
        return pixels_;
    }

private:
    fs::path file_;
    mutable Bitmap pixels_;
};

} // namespace

std::shared_ptr<const Picture> HeadlessScreen::loadPicture(const fs::path& file)
{
    const std::optional<Size> size = remembered(file, [](const fs::path& path) {
        const std::optional<Bitmap> bitmap = images::load(path);
        return bitmap ? std::optional(bitmap->size()) : std::nullopt;
    });
    return size ? std::make_shared<LazyPicture>(file, *size) : nullptr;
}

std::shared_ptr<const Picture> HeadlessScreen::renderText(std::string_view text, const TextStyle& style,
                                                          const fs::path& font)
{
    std::optional<Bitmap> bitmap = images::renderText(text, style, font);
    if (!bitmap)
        return nullptr;
    // Back from pixels to design units: with a density of 2, a bitmap of 200 by 60 makes a picture
    // of 100 by 30.
    const Size size{bitmap->size().width / images::textDensity, bitmap->size().height / images::textDensity};
    return std::make_shared<LazyPicture>(text, size, std::move(*bitmap));
}

bool HeadlessScreen::save(const Frame& frame, Size pixels, const fs::path& file)
{
    const auto pixelsOf = [](const Picture& picture) -> const Bitmap& {
        // The cast is unchecked, so a frame saved here must hold only pictures that this class
        // made.
        return static_cast<const LazyPicture&>(picture).pixels();
    };
    return images::savePng(rasterise(frame, pixels, pixelsOf), file);
}

} // namespace headless
