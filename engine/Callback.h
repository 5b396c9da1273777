#pragma once

#include <memory>

namespace engine {

/// A member function with its object. Unlike a lambda it can be compared, so it can name a timer.
class Callback {
public:
    template <class Object, class Owner>
    Callback(Object* object, void (Owner::*member)()) : target_(std::make_shared<Bound<Owner>>(object, member))
    {
    }

    void operator()() const { target_->invoke(); }
    bool operator==(const Callback& other) const { return target_->equals(*other.target_); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void invoke() const = 0;
        virtual bool equals(const Target& other) const = 0;
    };

    template <class Owner>
    struct Bound final : Target {
        Bound(Owner* owner, void (Owner::*function)()) : object(owner), member(function) {}

        void invoke() const override { (object->*member)(); }
        bool equals(const Target& other) const override
        {
            const auto* same = dynamic_cast<const Bound*>(&other);
            return same && same->object == object && same->member == member;
        }

        Owner* object;
        void (Owner::*member)();
    };

    std::shared_ptr<const Target> target_;
};

} // namespace engine
