#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// An image as the platform holds it.
class Picture {
public:
    Picture(std::string name, Size size) : name_(std::move(name)), size_(size) {}
    virtual ~Picture() = default;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

private:
    std::string name_;
    Size size_;
};

/// A piece of a picture, mapped onto the screen.
struct Quad {
    const Picture* picture = nullptr; // none: plain colour
    Rect source;                      // counted from the picture's top-left corner, y down
    Transform toScreen;               // from the piece's lower-left corner, y up
    Colour tint;
    double globalZ = 0;
};

/// Quads from back to front. A sheet that is not opaque is drawn on its own, over black, and then laid over the rest.
struct Sheet {
    std::vector<Quad> quads;
    int opacity = 255;
};

/// All that one frame shows, over black. It is valid until the game steps again.
struct Frame {
    Size size; // the design space, stretched over the whole target
    std::vector<Sheet> sheets;
    bool changingScene = false; // while one scene gives way to another, the screen does no work ahead
};

constexpr Colour faded(Colour colour, int opacity)
{
    return {colour.red, colour.green, colour.blue, static_cast<std::uint8_t>(opacity)};
}

/// Gathers a frame from the nodes, leaving out what would not be seen.
class Canvas {
public:
    /// Whether it leaves out what is hidden, transparent or off screen. Only a node at scale 0 is always left out:
    /// that one waits to be zoomed in.
    enum class Gathering { seen, everything };

    explicit Canvas(Size size, Gathering gathering = Gathering::seen) : frame_{size, {Sheet{}}}, gathering_(gathering)
    {
    }

    bool gathersEverything() const { return gathering_ == Gathering::everything; }

    void add(const Quad& quad);
    void beginSheet(int opacity);
    Frame finish() &&;

private:
    Frame frame_;
    Gathering gathering_;
};

} // namespace engine
