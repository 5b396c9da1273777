/*
 * Turns decoded pixels into an SDL texture and records which part of the picture it covers. A
 * picture from a file holds its decoding until prepare() takes the pixels and uploads them. One
 * made from a bitmap uploads in its constructor, so prepare() then does nothing.
 */
#include "platform/sdl/TexturePicture.h"

#include "platform/sdl/Stopwatch.h"

namespace sdl {

using namespace engine;

TexturePicture::TexturePicture(std::string name, Size size, std::shared_ptr<Decoding> decoding)
    : Picture(std::move(name), size), decoding_(std::move(decoding))
{
}

TexturePicture::TexturePicture(std::string name, const images::Bitmap& bitmap, int density, SDL_Renderer* renderer)
    : Picture(std::move(name), {bitmap.size().width / density, bitmap.size().height / density})
{
    upload(inkOf(bitmap), density, renderer);
}

void TexturePicture::prepare(SDL_Renderer* renderer, Log& log) const
{
    if (!decoding_)
        return;
    const Stopwatch stopwatch;
    // Read before take(), which may do the decoding itself.
    const bool decoded = decoding_->isDone();
    if (const std::optional<Ink> ink = decoding_->take()) {
        upload(*ink, 1, renderer);
        log.prepared("picture \"" + name() + "\", " + std::to_string(ink->pixels.width) + " x " +
                         std::to_string(ink->pixels.height) + " pixels" + (decoded ? "" : ", decoded on the spot"),
                     stopwatch.elapsed());
    } else {
        log.assetMissing(name());
    }
    // Dropped after a failure too, so a damaged file is reported once and not tried again.
    decoding_.reset();
}

void TexturePicture::upload(const Ink& ink, double density, SDL_Renderer* renderer) const
{
    const images::Bitmap& bitmap = ink.pixels;
    texture_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture_.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Colour)));
    // In design units: at density 2, a corner 10 pixels in lies at 5.
    inked_ = {ink.corner.x / density, ink.corner.y / density, bitmap.width / density, bitmap.height / density};
    opaque_ = ink.opaque;
}

} // namespace sdl
