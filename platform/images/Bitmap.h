#pragma once

#include "engine/Sprite.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace images {

/// Pixels in memory, row by row from the top; alpha is not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<engine::Colour> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, engine::Colour fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill)
    {
    }

    engine::Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    engine::Colour& at(int x, int y) { return pixels[index(x, y)]; }
    const engine::Colour& at(int x, int y) const { return pixels[index(x, y)]; }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

/// Text is rendered at this many pixels a design unit, to stay crisp on a dense screen.
inline constexpr int textDensity = 2;

/// The size of a PNG from its header alone; nothing for any other file.
std::optional<engine::Size> pngSize(const std::filesystem::path& file);
std::optional<Bitmap> load(const std::filesystem::path& file);
std::optional<Bitmap> renderText(std::string_view text, const engine::TextStyle& style,
                                 const std::filesystem::path& font);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace images
