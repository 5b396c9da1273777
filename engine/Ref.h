#pragma once

namespace engine {

/// A member's hold on a node that the tree owns: empty until it is assigned, then as good as a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target) {}

    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    operator T&() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }

private:
    T* target_ = nullptr;
};

} // namespace engine
