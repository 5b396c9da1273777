#pragma once

#include "engine/Character.h"

namespace kelvara {

/// A step of no duration that starts an animation on track 0 of a character, whichever node runs it.
/// The character must outlive the step.
template <class Self>
class AnimationAction : public engine::Step {
public:
    AnimationAction() : Step(0) {}

    static std::unique_ptr<Self> create(engine::Character& character, std::string name, bool loop)
    {
        auto action = std::make_unique<Self>();
        action->initWithAniamtion(character, std::move(name), loop);
        return action;
    }

    void initWithAniamtion(engine::Character& character, std::string name, bool loop)
    {
        character_ = character;
        name_ = std::move(name);
        loop_ = loop;
    }

protected:
    engine::Ref<engine::Character> character_;
    std::string name_;
    bool loop_ = false;
};

/// Queues the animation behind what is playing.
class AddAnimation final : public AnimationAction<AddAnimation> {
public:
    void start(engine::Playback& /*playback*/) override { character_->queueAnimation(0, name_, loop_); }
};

/// Plays the animation from the setup pose, in place of what is playing.
class SetAnimation final : public AnimationAction<SetAnimation> {
public:
    void start(engine::Playback& /*playback*/) override
    {
        character_->resetToSetupPose().setAnimation(0, name_, loop_);
    }
};

} // namespace kelvara
