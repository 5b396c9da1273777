#include "engine/Layer.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace engine {

Layer::Layer() : Layer(director().windowSize()) {}

Layer::Layer(Size size)
{
    setSize(size);
    placeByCorner();
}

ColourLayer::ColourLayer(Colour colour, Size size) : Chained(size), colour_(colour)
{
    setOpacity(colour.alpha);
}

void ColourLayer::draw(Canvas& canvas, const Transform& toScreen) const
{
    canvas.add({nullptr, {0, 0, size().width, size().height}, toScreen, faded(colour_, opacity()), globalZ()});
}

void Scene::paint(Canvas& canvas, const Transform& parentToScreen)
{
    if (opacity() == 255 || canvas.gathersEverything()) {
        Layer::paint(canvas, parentToScreen);
    } else if (opacity() > 0) {
        canvas.beginSheet(opacity());
        Layer::paint(canvas, parentToScreen);
        canvas.beginSheet(255);
    }
}

} // namespace engine
