#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace engine {

/// A spray of small pictures, described by a property list. It emits from the moment its scene runs, and its particles
/// live in its own space, so they move and scale with it.
class ParticleSystem : public Chained<ParticleSystem> {
public:
    explicit ParticleSystem(std::string_view file);

    /// Emits no more; those in the air fly on.
    ParticleSystem& stop();
    ParticleSystem& restart();
    /// The direction of emission: 0 is right, 90 is up.
    ParticleSystem& setAngle(double angle);

    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }

private:
    /// A value, give or take its spread.
    struct Range {
        double middle = 0;
        double spread = 0;
    };

    struct Recipe {
        std::vector<std::shared_ptr<const Picture>> pictures;
        std::vector<Colour> colours;
        double burst = 0;
        double rate = 0;
        Seconds duration = 0;
        Range life, speed, angle, spin, size, x, y;
        double endScale = 1;
        double fade = 0;
        double gravity = 0;
        double drag = 0;
    };

    struct Particle {
        const Picture* picture;
        Colour colour;
        Point position;
        Point velocity;
        Degrees spin;
        double size;
        Seconds life;
        Seconds age = 0;
    };

    static Recipe read(std::string_view file);
    void update(Seconds elapsed) override;
    void draw(Canvas& canvas, const Transform& toScreen) const override;
    void emit();
    double pick(Range range);

    Recipe recipe_;
    Random random_;
    std::vector<Particle> particles_;
    Seconds time_ = 0;
    double owed_ = 0; // particles due, and the fraction of the next
    bool emitting_ = false;
};

} // namespace engine
