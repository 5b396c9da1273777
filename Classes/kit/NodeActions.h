#pragma once

#include "engine/Node.h"

namespace kelvara {

/// A step of no duration that hands a number to one setter of the node that runs it.
template <class Value, engine::Node& (engine::Node::*setter)(Value)>
class NodeChange final : public engine::Step {
public:
    explicit NodeChange(unsigned value) : Step(0), value_(value) {}
    static std::unique_ptr<NodeChange> create(unsigned value) { return std::make_unique<NodeChange>(value); }

    /// The number.
    unsigned getFileName() const { return value_; }
    void start(engine::Playback& playback) override { (playback.node.*setter)(static_cast<Value>(value_)); }

private:
    unsigned value_;
};

using TagChange = NodeChange<unsigned, &engine::Node::setTag>;
using ZorderGlobal = NodeChange<double, &engine::Node::setGlobalZ>;
using ZorderLocal = NodeChange<int, &engine::Node::setZ>;

} // namespace kelvara
