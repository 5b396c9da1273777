/*
 * Runs the change from one scene to another as a scene that owns both as children. `setUp` takes
 * in the incoming one, `enter` the outgoing one before it starts the effect, and `exit` hands the
 * incoming one back. An effect ends by calling `finish`, which merely sets a flag.
 */
#include "engine/Transition.h"

namespace engine {
namespace {

class Fade final : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override
    {
        // The swap happens while black covers everything. With a duration of 1, black grows until
        // 0.5, the scenes change places, and black is gone at 1. The layer's Z of 2 keeps it above
        // both scenes.
        incoming().hide();
        add<ColourLayer>(black, size())
            .setZ(2)
            .setOpacity(0)
            .run(sequence(fadeIn(duration() / 2), call([this] { hideOutShowIn(); }), fadeOut(duration() / 2),
                          call([this] { finish(); })));
    }
};

class CrossFade final : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override
    {
        incoming().setOpacity(0);
        run(sequence(wait(duration()), call([this] { finish(); })));
    }

    void update(Seconds elapsed) override
    {
        time_ += elapsed;
        incoming().setOpacity(static_cast<int>(255 * time_ / duration()));
    }

    Seconds time_ = 0;
};

} // namespace

Transition::Transition(Seconds duration, std::unique_ptr<Scene> incoming)
{
    setUp(duration, std::move(incoming));
}

bool Transition::setUp(Seconds duration, std::unique_ptr<Scene> incoming)
{
    if (!incoming)
        return false;
    duration_ = duration;
    incoming_ = adopt(std::move(incoming));
    incoming_->setZ(1);
    return true;
}

void Transition::hideOutShowIn()
{
    if (outgoing_)
        outgoing_->hide();
    incoming_->show();
}

void Transition::enter(std::unique_ptr<Scene> outgoing)
{
    if (outgoing) {
        outgoing_ = adopt(std::move(outgoing));
        outgoing_->setZ(0);
    }
    onEnter();
}

std::unique_ptr<Scene> Transition::exit()
{
    onExit();
    // An effect may leave the scene hidden or partly transparent, so both are undone before it
    // stands alone.
    incoming_->show().setOpacity(255);
    return std::unique_ptr<Scene>(static_cast<Scene*>(incoming_->detach().release()));
}

std::unique_ptr<Scene> fade(Seconds duration, std::unique_ptr<Scene> incoming)
{
    return std::make_unique<Fade>(duration, std::move(incoming));
}

std::unique_ptr<Scene> crossFade(Seconds duration, std::unique_ptr<Scene> incoming)
{
    return std::make_unique<CrossFade>(duration, std::move(incoming));
}

} // namespace engine
