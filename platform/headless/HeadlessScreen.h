#pragma once

#include "engine/Platform.h"

namespace headless {

/// A screen without a window. Its pictures have their true sizes, and it draws only when asked to save a frame.
class HeadlessScreen final : public engine::Screen {
public:
    explicit HeadlessScreen(engine::Size frameSize) : frameSize_(frameSize) {}

    void setAttributes(const engine::ViewAttributes&) override {}
    bool isOpen() const override { return true; }
    void open(std::string_view) override {}
    engine::Size frameSize() const override { return frameSize_; }

    std::shared_ptr<const engine::Picture> loadPicture(const std::filesystem::path& file) override;
    std::shared_ptr<const engine::Picture> renderText(std::string_view text, const engine::TextStyle& style,
                                                      const std::filesystem::path& font) override;

    void prepare(const engine::Frame&) override {}
    void present(const engine::Frame&) override {}
    bool save(const engine::Frame& frame, engine::Size pixels, const std::filesystem::path& file) override;

private:
    engine::Size frameSize_;
};

} // namespace headless
