#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

/// A node that shows a picture and is as large as it. It may have none.
class Sprite : public Chained<Sprite> {
public:
    Sprite() = default;
    explicit Sprite(std::string_view file);

    Sprite& setPicture(std::string_view file);
    Sprite& setPicture(std::shared_ptr<const Picture> picture);
    /// Shows only this piece of the picture, counted from its top-left corner.
    Sprite& setRegion(Rect region);
    /// Mirrors the picture in place; the children stay as they are.
    Sprite& setFlippedX(bool flipped = true);
    Sprite& setFlippedY(bool flipped = true);

    const Picture* picture() const { return picture_.get(); }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    std::shared_ptr<const Picture> picture_;
    Rect region_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

struct TextStyle {
    std::string font;
    int size = 0;
    Colour colour;
    Colour outlineColour;
    int outlineWidth = 0;
};

/// One line of outlined text.
class Label : public Chained<Label, Sprite> {
public:
    Label(std::string_view text, const TextStyle& style);
};

/// A picture that is uncovered from left to right.
class ProgressBar : public Chained<ProgressBar, Sprite> {
public:
    using Chained::Chained;

    double percent() const { return percent_; }
    void setPercent(double percent);

private:
    void draw(Canvas& canvas, const Transform& toScreen) const override;

    double percent_ = 0;
};

} // namespace engine
