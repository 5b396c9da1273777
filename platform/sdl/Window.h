#pragma once

#include "engine/Platform.h"
#include "platform/sdl/TexturePicture.h"

#include <array>

namespace sdl {

/// A quad as SDL draws it.
struct Geometry {
    SDL_Texture* texture;
    SDL_BlendMode blending;
    std::array<SDL_Vertex, 4> corners;

    void draw(SDL_Renderer* renderer) const;
};

/// A resizable window that shows the game in the largest 3:5 frame that fits it.
class Window : public engine::Screen {
public:
    struct Options {
        const char* title = "Kelvara";
        bool fullscreen = false;
        bool waitForDisplay = true;
    };

    /// Throws when there is no display.
    Window(engine::Log& log, const Options& options);

    void setAttributes(const engine::ViewAttributes& attributes) override;
    bool isOpen() const override { return renderer_ != nullptr; }
    /// Throws when the display refuses.
    void open(std::string_view name) override;
    engine::Size frameSize() const override;

    std::shared_ptr<const engine::Picture> loadPicture(const std::filesystem::path& file) override;
    std::shared_ptr<const engine::Picture> renderText(std::string_view text, const engine::TextStyle& style,
                                                      const std::filesystem::path& font) override;

    void prepare(const engine::Frame& frame) override;
    void present(const engine::Frame& frame) override;
    bool save(const engine::Frame& frame, engine::Size pixels, const std::filesystem::path& file) override;

    /// From a place in the window, in shares of its size from the top left, to the design space.
    engine::Point toDesign(engine::Point share, engine::Size design) const;
    /// The quads of one sheet, for a target of this size.
    std::vector<Geometry> geometryOf(const engine::Sheet& sheet, engine::Size design, engine::Size target);

    SDL_Window* handle() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SDL_Rect frameInPixels() const;
    Texture newTarget(engine::Size size) const;
    /// Readies the renderer for every kind of quad that a frame may hold.
    void drawEveryKindOfQuad();
    /// Returns whether they are all textures already.
    bool hurryPicturesOf(const engine::Sheet& sheet);
    /// Makes textures ahead of need, a few a frame, so that no one frame has to make them all.
    void prepareSomePictures();
    void draw(const engine::Frame& frame, const SDL_Rect& area);
    void drawApart(const engine::Sheet& sheet, engine::Size design, const SDL_Rect& area);

    engine::Log& log_;
    Options options_;
    Subsystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture fadingSheet_; // only while a scene fades
    Decoder decoder_;
    std::vector<std::weak_ptr<const TexturePicture>> arriving_;
    bool everyKindDrawn_ = false;
};

} // namespace sdl
