#pragma once

#include "engine/Platform.h"

#include <jni.h>

namespace jvm {

/// Calls the static methods of a Java host, on a thread that the host has entered the library on.
class JavaHost final : public engine::Host {
public:
    explicit JavaHost(JNIEnv& java);

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

private:
    JavaVM* machine_ = nullptr;
};

/// Empty for null.
std::string textOf(JNIEnv& java, jstring string);

} // namespace jvm
