#pragma once

#include "engine/Platform.h"
#include "platform/sdl/Decoder.h"
#include "platform/sdl/Handles.h"

namespace sdl {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// A picture that knows its size at once and becomes a texture later. Only its ink is kept, and only its ink is drawn.
class TexturePicture final : public engine::Picture {
public:
    TexturePicture(std::string name, engine::Size size, std::shared_ptr<Decoding> decoding);
    /// From pixels at hand, this many to a design unit.
    TexturePicture(std::string name, const images::Bitmap& bitmap, int density, SDL_Renderer* renderer);

    /// Makes the texture, waiting for the pixels if need be.
    void prepare(SDL_Renderer* renderer, engine::Log& log) const;
    /// Null once it has been prepared.
    const std::shared_ptr<Decoding>& decoding() const { return decoding_; }

    SDL_Texture* texture() const { return texture_.get(); }
    /// The part of the picture that the texture holds.
    const engine::Rect& inked() const { return inked_; }
    bool isOpaque() const { return opaque_; }

private:
    void upload(const Ink& ink, double density, SDL_Renderer* renderer) const;

    mutable std::shared_ptr<Decoding> decoding_;
    mutable Texture texture_;
    mutable engine::Rect inked_;
    mutable bool opaque_ = false;
};

} // namespace sdl
