#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

/// A node as large as the window. Its position is its lower-left corner, yet it scales and turns about its anchor.
class Layer : public Chained<Layer> {
public:
    Layer();
    explicit Layer(Size size);
};

/// A layer filled with one colour.
class ColourLayer : public Chained<ColourLayer, Layer> {
public:
    ColourLayer(Colour colour, Size size);

private:
    void draw(Canvas& canvas, const Transform& toScreen) const override;

    Colour colour_;
};

/// The root of one screen's tree. Unlike any other node it fades as a whole.
class Scene : public Layer {
public:
    explicit Scene(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void paint(Canvas& canvas, const Transform& parentToScreen) override;

private:
    std::string name_;
};

} // namespace engine
