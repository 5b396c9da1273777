/*
 * Pictures are loaded, text is rendered and PNGs are saved here, with Bitmap as the common form. A
 * PNG is read by libpng directly into the bitmap, while other formats and text arrive as SDL
 * surfaces that copyOf converts. view works the other way, wrapping a bitmap as a surface without
 * copying it. Loading and rendering report failure as an empty optional, savePng as false.
 */
#include "platform/images/Bitmap.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <fstream>
#include <memory>

namespace images {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Font = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;

// SDL and libpng both treat a Colour as four bytes in the order red, green, blue, alpha, so its
// layout must stay so.
constexpr int bytesPerPixel = 4;

/// Opens a PNG and reads its header.
struct PngReader {
    static constexpr png_uint_32 longestSide = 8192; // beyond it, the header is more likely damaged

    explicit PngReader(const std::filesystem::path& file)
    {
        image.version = PNG_IMAGE_VERSION;
        isOpen = png_image_begin_read_from_file(&image, file.c_str()) && image.width <= longestSide &&
                 image.height <= longestSide;
    }
    // Needed when reading stops at the header, as in pngSize; after a finished read there is
    // nothing left to free.
    ~PngReader() { png_image_free(&image); }

    png_image image{};
    bool isOpen = false;
};

/// Lets SDL read and write the bitmap's own pixels.
Surface view(const Bitmap& bitmap)
{
    // The surface does not own the pixels. The bitmap must outlive it, and its vector must not be
    // resized meanwhile.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Colour*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * bytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> copyOf(const Surface& surface)
{
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // Blending over the clear bitmap would darken soft edges: red 200 at half alpha would arrive
    // as 100. Without it, colour and alpha are copied as they are.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, view(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    return bitmap;
}

Surface renderLine(const Font& font, const std::string& text, engine::Colour colour, int outline)
{
    // The outline is a setting of the font that lasts from one call to the next, so it is set for
    // every line, even to 0.
    TTF_SetFontOutline(font.get(), outline);
    return Surface(
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), {colour.red, colour.green, colour.blue, colour.alpha}));
}

} // namespace

std::optional<engine::Size> pngSize(const std::filesystem::path& file)
{
    const PngReader png(file);
    if (!png.isOpen)
        return std::nullopt;
    return engine::Size{static_cast<double>(png.image.width), static_cast<double>(png.image.height)};
}

std::optional<Bitmap> load(const std::filesystem::path& file)
{
    PngReader png(file);
    if (!png.isOpen)
        return copyOf(Surface(IMG_Load(file.c_str())));

    // Straight into the bitmap: by way of a surface, a large picture would take twice the memory.
    Bitmap bitmap(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    // libpng converts palette, grey and other pixels to this format as it reads. The row stride of
    // 0 below means rows without gaps, as Bitmap stores them.
    png.image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png.image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> renderText(std::string_view text, const engine::TextStyle& style,
                                 const std::filesystem::path& font)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return std::nullopt;
    const Font face(TTF_OpenFont(font.c_str(), style.size * textDensity));
    if (!face)
        return std::nullopt;

    const int rim = style.outlineWidth * textDensity;
    const Surface letters = renderLine(face, std::string(text), style.colour, 0);
    const Surface outlined = renderLine(face, std::string(text), style.outlineColour, rim);
    if (!letters || !outlined)
        return std::nullopt;
    // The outlined text is larger by the rim on each side, so the letters move in by as much: an
    // outline of 3 units makes 6 pixels. They go on top, leaving only the rim of the outline
    // colour in view.
    SDL_Rect inside{rim, rim, letters->w, letters->h};
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
    return copyOf(outlined);
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // Encoded in memory first: SDL would not notice a disk that fills up.
    std::vector<char> encoded(bitmap.pixels.size() * bytesPerPixel * 2 + 1024);
    // The memory stream cannot grow, so the buffer is sized beforehand at twice the raw pixels
    // plus 1024 bytes: 81024 for 100 by 100.
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const bool wasEncoded = IMG_SavePNG_RW(view(bitmap).get(), memory, 0) == 0;
    // The position is the number of bytes written. It must be read before the close, which is why
    // the 0 above keeps SDL_image from closing the stream.
    const Sint64 length = SDL_RWtell(memory);
    SDL_RWclose(memory);

    std::ofstream stream(file, std::ios::binary);
    stream.write(encoded.data(), length);
    // Closing flushes what is still buffered, so a failed write may show only now; the stream is
    // tested afterwards.
    stream.close();
    return wasEncoded && stream;
}

} // namespace images
