#pragma once

#include "engine/Platform.h"

namespace engine {

/// The method's name and then its arguments, for a host that only writes its calls down.
std::string describeCall(const HostMethod& method, std::span<const HostValue> arguments);

} // namespace engine
