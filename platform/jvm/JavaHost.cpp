/*
 * A call from the game becomes a call of a static Java method through JNI. JavaHost keeps the
 * JavaVM, because a JNIEnv is valid only on its own thread, and asks for the current one at each
 * call. It then opens a local frame, lets invoke look up the method and convert the arguments, and
 * clears any exception before it returns.
 */
#include "platform/jvm/JavaHost.h"

#include <vector>

namespace jvm {
namespace {

using namespace engine;

jvalue toJava(JNIEnv& java, const HostValue& value)
{
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value))
        converted.z = *flag ? JNI_TRUE : JNI_FALSE;
    else if (const auto* whole = std::get_if<int>(&value))
        converted.i = *whole;
    else if (const auto* real = std::get_if<float>(&value))
        converted.f = *real;
    else if (const auto* text = std::get_if<std::string>(&value))
        converted.l = java.NewStringUTF(text->c_str());
    return converted;
}

std::optional<HostValue> invoke(JNIEnv& java, const HostMethod& method, std::span<const HostValue> arguments)
{
    jclass type = java.FindClass(method.classPath);
    jmethodID id = type ? java.GetStaticMethodID(type, method.name, method.descriptor) : nullptr;
    // A failed lookup leaves a Java exception pending, and call clears it.
    if (!id)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments)
        values.push_back(toJava(java, argument));
    // A descriptor such as (I)F ends in the float return type. Other methods are called as void
    // and answer with a default value.
    if (std::string_view(method.descriptor).ends_with(")F"))
        return java.CallStaticFloatMethodA(type, id, values.data());
    java.CallStaticVoidMethodA(type, id, values.data());
    return HostValue{};
}

} // namespace

JavaHost::JavaHost(JNIEnv& java)
{
    java.GetJavaVM(&machine_);
}

std::optional<HostValue> JavaHost::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    void* attached = nullptr;
    // This fails on a thread that is not attached to the Java machine, and the thread is not
    // attached here.
    if (machine_->GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    JNIEnv& java = *static_cast<JNIEnv*>(attached);

    // The frame releases the class and the strings. A failed lookup, like a method that throws, must not reach the
    // game.
    const bool framed = java.PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK;
    // The frame has room for the class and at most one string per argument. If it could not be
    // made, invoke is skipped.
    std::optional<HostValue> result = framed ? invoke(java, method, arguments) : std::nullopt;
    if (java.ExceptionCheck())
        java.ExceptionClear();
    if (framed)
        java.PopLocalFrame(nullptr);
    return result;
}

std::string textOf(JNIEnv& java, jstring string)
{
    const char* characters = string ? java.GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters)
        return {};
    // The copy must come before the release, which ends the life of the characters.
    std::string text = characters;
    java.ReleaseStringUTFChars(string, characters);
    return text;
}

} // namespace jvm
