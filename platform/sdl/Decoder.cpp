#include "platform/sdl/Decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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

struct Box {
    int left, top, right, bottom;
};

/// Around all ink, with one clear pixel all round for a soft edge. Never empty.
Box inkedBox(const Bitmap& bitmap)
{
    Box box{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        const std::span<const Colour> row = rowOf(bitmap, y);
        const auto first = static_cast<int>(std::ranges::find_if(row, hasInk) - row.begin());
        if (first == bitmap.width)
            continue;
        const auto end = static_cast<int>(std::find_if(row.rbegin(), row.rend(), hasInk).base() - row.begin());
        box = {std::min(box.left, first), std::min(box.top, y), std::max(box.right, end), y + 1};
    }
    if (box.bottom == 0)
        return {0, 0, 1, 1};
    return {std::max(box.left - 1, 0), std::max(box.top - 1, 0), std::min(box.right + 1, bitmap.width),
            std::min(box.bottom + 1, bitmap.height)};
}

/// Whether the eight bytes from each place on are the same.
bool sameEight(const std::uint8_t* one, const std::uint8_t* other)
{
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, one, sizeof first);
    std::memcpy(&second, other, sizeof second);
    return first == second;
}

/// Smooth scaling mixes in the colour of transparent pixels too. Left black, they would put a dark rim around
/// everything, so each one that borders on ink takes that ink's colour. Edges are few: a byte a pixel says where ink
/// is, and the stretches between edges are passed eight pixels at a time.
void bleedColours(Bitmap& bitmap)
{
    const std::span<Colour> pixels = bitmap.pixels;
    const auto inked = std::make_unique_for_overwrite<std::uint8_t[]>(pixels.size());
    std::ranges::transform(pixels, inked.get(), [](Colour pixel) { return static_cast<std::uint8_t>(hasInk(pixel)); });

    for (const std::size_t apart : {std::size_t{1}, static_cast<std::size_t>(bitmap.width)}) {
        for (std::size_t i = apart; i < pixels.size(); ++i) {
            while (i + 8 <= pixels.size() && sameEight(&inked[i], &inked[i - apart]))
                i += 8;
            if (i < pixels.size() && inked[i] != inked[i - apart]) [[unlikely]] {
                Colour& one = pixels[i];
                Colour& other = pixels[i - apart];
                (inked[i] ? other : one) = engine::faded(inked[i] ? one : other, 0);
            }
        }
    }
}

} // namespace

Ink inkOf(Bitmap bitmap)
{
    if (std::ranges::all_of(bitmap.pixels, [](Colour pixel) { return pixel.alpha == 255; }))
        return {std::move(bitmap), {}, true};

    const auto [left, top, right, bottom] = inkedBox(bitmap);
    if (right - left < bitmap.width || bottom - top < bitmap.height) {
        // In place: no row moves to a later place, so none is overwritten before it has moved.
        const auto width = static_cast<std::size_t>(right - left);
        for (int y = 0; y < bottom - top; ++y)
            std::memmove(&bitmap.pixels[static_cast<std::size_t>(y) * width], &bitmap.at(left, top + y),
                         width * sizeof(Colour));
        bitmap.width = right - left;
        bitmap.height = bottom - top;
        bitmap.pixels.resize(width * static_cast<std::size_t>(bitmap.height));
    }
    bleedColours(bitmap);
    return {std::move(bitmap), {static_cast<double>(left), static_cast<double>(top)}, false};
}

void Decoding::run()
{
    std::call_once(once_, [this] {
        if (std::optional<Bitmap> bitmap = images::load(file_))
            ink_ = inkOf(std::move(*bitmap));
        done_ = true;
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

void Decoder::hurry(const std::shared_ptr<Decoding>& decoding)
{
    const std::scoped_lock lock(mutex_);
    queue_.push_front(decoding);
    workToDo_.notify_one();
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
