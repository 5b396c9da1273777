#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t mostParticles = 500;

Colour parseColour(const std::string& text)
{
    if (!text.starts_with('#'))
        return white;
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe_(read(file)), random_(dice().next())
{
    restart();
}

ParticleSystem::Recipe ParticleSystem::read(std::string_view file)
{
    const std::optional<PropertyList> list = PropertyList::load(file);
    if (!list)
        return {};
    const auto range = [&](const std::string& key, double otherwise) {
        return Range{list->number(key, otherwise), list->number(key + "Spread", 0)};
    };

    Recipe recipe{.pictures = {},
                  .colours = {},
                  .burst = list->number("burst", 0),
                  .rate = list->number("rate", 0),
                  .duration = list->number("duration", 0),
                  .life = range("life", 1),
                  .speed = range("speed", 0),
                  .angle = range("angle", 90),
                  .spin = range("spin", 0),
                  .size = range("size", 1),
                  .x = {0, list->number("width", 0) / 2},
                  .y = {0, list->number("height", 0) / 2},
                  .endScale = list->number("endScale", 1),
                  .fade = list->number("fade", 0.3),
                  .gravity = list->number("gravity", 0),
                  .drag = list->number("drag", 0)};
    for (const std::string& name : list->texts("pictures")) {
        if (std::shared_ptr<const Picture> picture = assets().picture(name))
            recipe.pictures.push_back(std::move(picture));
    }
    for (const std::string& colour : list->texts("colours"))
        recipe.colours.push_back(parseColour(colour));
    if (recipe.colours.empty())
        recipe.colours.push_back(white);
    if (recipe.pictures.empty())
        assets().reportMissing(file);
    return recipe;
}

ParticleSystem& ParticleSystem::stop()
{
    emitting_ = false;
    return *this;
}

ParticleSystem& ParticleSystem::restart()
{
    particles_.clear();
    time_ = 0;
    owed_ = recipe_.burst;
    emitting_ = !recipe_.pictures.empty();
    return *this;
}

ParticleSystem& ParticleSystem::setAngle(double angle)
{
    recipe_.angle.middle = angle;
    return *this;
}

void ParticleSystem::update(Seconds elapsed)
{
    if (emitting_) {
        owed_ = std::min(owed_ + recipe_.rate * elapsed, static_cast<double>(mostParticles - particles_.size()));
        while (owed_ >= 1)
            emit();
        time_ += elapsed;
        emitting_ = recipe_.duration < 0 || time_ < recipe_.duration;
    }
    if (particles_.empty())
        return;

    const double kept = std::exp(-recipe_.drag * elapsed);
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity = particle.velocity * kept - Point{0, recipe_.gravity * elapsed};
        particle.position = particle.position + particle.velocity * elapsed;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
}

void ParticleSystem::emit()
{
    owed_ -= 1;
    const Transform aim = Transform::placing({}, -pick(recipe_.angle), {1, 1});
    particles_.push_back({.picture = recipe_.pictures[random_.next() % recipe_.pictures.size()].get(),
                          .colour = recipe_.colours[random_.next() % recipe_.colours.size()],
                          .position = {pick(recipe_.x), pick(recipe_.y)},
                          .velocity = aim({pick(recipe_.speed), 0}),
                          .spin = pick(recipe_.spin),
                          .size = pick(recipe_.size),
                          .life = pick(recipe_.life)});
}

double ParticleSystem::pick(Range range)
{
    return range.middle + range.spread * random_.between(-1, 1);
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toScreen) const
{
    for (const Particle& particle : particles_) {
        const double lived = particle.age / particle.life;
        const double scale = particle.size * std::lerp(1.0, recipe_.endScale, lived);
        const double strength = 1 - lived < recipe_.fade ? (1 - lived) / recipe_.fade : 1;
        const Size whole = particle.picture->size();
        const Transform place = Transform::placing(particle.position, particle.spin * particle.age, {scale, scale});
        canvas.add({particle.picture,
                    {0, 0, whole.width, whole.height},
                    toScreen * place * Transform::moving(-whole.centre()),
                    faded(particle.colour, static_cast<int>(strength * opacity())),
                    globalZ()});
    }
}

} // namespace engine
