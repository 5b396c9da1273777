#include "platform/sdl/Decoder.h"

#include <png.h>

#include <algorithm>
#include <span>
#include <utility>

namespace sdl {
namespace {

using engine::Colour;
using images::Bitmap;

bool hasInk(Colour pixel)
{
    return pixel.alpha > 0;
}

std::span<const Colour> rowOf(const Bitmap& bitmap, int y)
{
    return {&bitmap.at(0, y), static_cast<std::size_t>(bitmap.width)};
}

/// Smooth scaling mixes in the colour of transparent pixels too. Left black, they would put a dark rim around
/// everything, so each one that borders on ink takes that ink's colour.
void bleedColours(Bitmap& bitmap)
{
    const auto share = [](Colour& one, Colour& other) {
        if (hasInk(one) != hasInk(other))
            (hasInk(one) ? other : one) = engine::faded(hasInk(one) ? one : other, 0);
    };
    for (int y = 1; y < bitmap.height; ++y) {
        for (int x = 1; x < bitmap.width; ++x) {
            share(bitmap.at(x, y), bitmap.at(x - 1, y));
            share(bitmap.at(x, y), bitmap.at(x, y - 1));
        }
    }
}

} // namespace

Ink inkOf(const Bitmap& bitmap)
{
    if (std::ranges::all_of(bitmap.pixels, [](Colour pixel) { return pixel.alpha == 255; }))
        return {bitmap, {}, true};

    int left = bitmap.width;
    int right = 0;
    int top = bitmap.height;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::span<const Colour> row = rowOf(bitmap, y);
        const auto first = std::ranges::find_if(row, hasInk);
        if (first == row.end())
            continue;
        // One clear pixel stays all round, for a soft edge.
        left = std::min(left, static_cast<int>(first - row.begin()) - 1);
        right =
            std::max(right, static_cast<int>(std::find_if(row.rbegin(), row.rend(), hasInk).base() - row.begin()) + 1);
        top = std::min(top, y - 1);
        bottom = y + 2;
    }
    if (bottom == 0)
        return {Bitmap(1, 1), {}, false};

    left = std::max(left, 0);
    top = std::max(top, 0);
    Bitmap inked(std::min(right, bitmap.width) - left, std::min(bottom, bitmap.height) - top);
    for (int y = 0; y < inked.height; ++y)
        std::copy_n(&bitmap.at(left, top + y), inked.width, &inked.at(0, y));
    bleedColours(inked);
    return {std::move(inked), {static_cast<double>(left), static_cast<double>(top)}, false};
}

std::optional<engine::Size> pngSize(const std::filesystem::path& file)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&header, file.c_str()))
        return std::nullopt;
    const engine::Size size{static_cast<double>(header.width), static_cast<double>(header.height)};
    png_image_free(&header);
    return size;
}

void Decoding::run()
{
    std::call_once(once_, [this] {
        if (const std::optional<Bitmap> bitmap = images::load(file_))
            ink_ = inkOf(*bitmap);
    });
}

std::optional<Ink> Decoding::take()
{
    run();
    return std::exchange(ink_, std::nullopt);
}

Decoder::Decoder()
{
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::shared_ptr<Decoding> Decoder::start(const std::filesystem::path& file)
{
    auto decoding = std::make_shared<Decoding>(file);
    const std::scoped_lock lock(mutex_);
    queue_.push_back(decoding);
    workToDo_.notify_one();
    return decoding;
}

void Decoder::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (workToDo_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const std::weak_ptr<Decoding> next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        if (const std::shared_ptr<Decoding> decoding = next.lock())
            decoding->run();
        lock.lock();
    }
}

} // namespace sdl
