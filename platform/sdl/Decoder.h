#pragma once

#include "platform/images/Bitmap.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sdl {

/// The part of a picture that is not transparent, ready to become a texture.
struct Ink {
    images::Bitmap pixels;
    engine::Point corner; // of that part, in pixels from the picture's top left
    bool opaque = false;
};

Ink inkOf(images::Bitmap bitmap);

/// One picture on its way from a file to pixels. Whichever thread comes first does the work.
class Decoding {
public:
    explicit Decoding(std::filesystem::path file) : file_(std::move(file)) {}

    void run();
    bool isDone() const { return done_; }
    /// Nothing for a damaged file.
    std::optional<Ink> take();

private:
    std::filesystem::path file_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    std::optional<Ink> ink_;
};

/// Decodes pictures in the background, so that building a scene does not wait for those that it shows only later.
class Decoder {
public:
    Decoder();

    /// A decoding that nobody holds any more is skipped.
    std::shared_ptr<Decoding> start(const std::filesystem::path& file);
    /// Moves it to the head of the queue.
    void hurry(const std::shared_ptr<Decoding>& decoding);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any workToDo_;
    std::deque<std::weak_ptr<Decoding>> queue_;
    std::vector<std::jthread> workers_;
};

} // namespace sdl
