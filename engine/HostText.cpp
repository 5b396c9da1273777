#include "engine/HostText.h"

#include <sstream>

namespace engine {

std::string describeCall(const HostMethod& method, std::span<const HostValue> arguments)
{
    std::ostringstream text;
    text << std::boolalpha << method.name;
    const auto append = [&]<class Value>(const Value& value) {
        if constexpr (!std::is_same_v<Value, std::monostate>)
            text << ' ' << value;
    };
    for (const HostValue& argument : arguments)
        std::visit(append, argument);
    return text.str();
}

} // namespace engine
