/*
 * Turns a node's picture, region, flips and opacity into one quad on the canvas. The node's size
 * follows the region, and setting a picture resets the region to the whole of it, so a region must
 * be set after the picture.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::string_view file)
{
    setPicture(file);
}

Sprite& Sprite::setPicture(std::string_view file)
{
    return setPicture(assets().picture(file));
}

Sprite& Sprite::setPicture(std::shared_ptr<const Picture> picture)
{
    picture_ = std::move(picture);
    const Size whole = picture_ ? picture_->size() : Size{};
    return setRegion({0, 0, whole.width, whole.height});
}

Sprite& Sprite::setRegion(Rect region)
{
    region_ = region;
    setSize(region.size());
    return *this;
}

Sprite& Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
    return *this;
}

Sprite& Sprite::setFlippedY(bool flipped)
{
    flippedY_ = flipped;
    return *this;
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) const
{
    if (!picture_)
        return;
    const Point corner{flippedX_ ? region_.width : 0, flippedY_ ? region_.height : 0};
    // Scaling by -1 would throw the picture out of its box, so it is also moved by its own width
    // or height. At a width of 40, x becomes 40 - x.
    const Transform mirror = Transform::placing(corner, 0, {flippedX_ ? -1.0 : 1.0, flippedY_ ? -1.0 : 1.0});
    canvas.add({picture_.get(), region_, toScreen * mirror, faded(white, opacity()), globalZ()});
}

Label::Label(std::string_view text, const TextStyle& style)
{
    setPicture(assets().text(text, style));
}

void ProgressBar::setPercent(double percent)
{
    percent_ = std::clamp(percent, 0.0, 100.0);
}

void ProgressBar::draw(Canvas& canvas, const Transform& toScreen) const
{
    // The region is narrowed, not squeezed: 25 percent of a width of 200 shows the leftmost 50.
    const Rect filled{0, 0, size().width * percent_ / 100, size().height};
    canvas.add({picture(), filled, toScreen, faded(white, opacity()), globalZ()});
}

} // namespace engine
