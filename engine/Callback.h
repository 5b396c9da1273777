#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Callback;

/// Any function of no arguments but a callback itself.
template <class Call>
concept NamesNoTimer = std::invocable<const Call&> && !std::same_as<Call, Callback>;

/// A member function with its object, or a lambda. A member function can be compared, so it can name a timer; a lambda
/// names none and equals no other callback, so each one started is a timer of its own.
class Callback {
public:
    template <class Object, class Owner>
    Callback(Object* object, void (Owner::*member)()) : target_(std::make_shared<Bound<Owner>>(object, member))
    {
    }

    template <NamesNoTimer Call>
    Callback(Call call) : target_(std::make_shared<Unnamed<Call>>(std::move(call)))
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

    template <class Call>
    struct Unnamed final : Target {
        explicit Unnamed(Call function) : call(std::move(function)) {}

        void invoke() const override { call(); }
        bool equals(const Target& /*other*/) const override { return false; }

        Call call;
    };

    std::shared_ptr<const Target> target_;
};

} // namespace engine
