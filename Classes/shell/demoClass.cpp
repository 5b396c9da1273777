/*
 * Passes the game's requests to static methods of the host, and takes in the host's request for
 * banner room. Simple requests go through tell, which sends no arguments and drops the result.
 * ScaleMyView checks the host's text, stores the new height for the layers to read, and shrinks
 * the running scene if there is one.
 */
#include "Classes/shell/demoClass.h"

#include "Classes/shell/BuildSettings.h"
#include "Classes/shell/GameState.h"
#include "engine/Engine.h"

#include <cstdlib>

namespace kelvara {
namespace {

void tell(const char* hostClass, const char* method)
{
    Host_Call({hostClass, method, "()V"});
}

// Text after the number is ignored, so "90 px" gives 90. Text without a leading number gives
// nothing, and so does 101; a number too large for long is clamped by strtol and then fails the
// range check.
std::optional<int> leadingPercentage(const std::string& text)
{
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || number < 0 || number > 100)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

std::optional<HostValue> Host_Call(const HostMethod& method, std::initializer_list<HostValue> arguments)
{
    return platform().host.call(method, {arguments.begin(), arguments.size()});
}

void demoClass::getInstance()
{
    tell(Host_Activity, "getInstance");
}

void demoClass::KIVPromotion_ShowMoreButton()
{
    tell(Host_Activity, "showMore");
}

void demoClass::KIVPromotion_HideMoreButton()
{
    tell(Host_Activity, "hideMore");
}

void demoClass::KIVPromotion_ShowHomeScreenPopup(bool show)
{
    tell(Host_Activity, show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd()
{
    tell(Host_Ad_Activity, "showInterstitialAd");
}

void demoClass::Show_Banner()
{
    tell(Host_Activity, "adshow");
}

void demoClass::Hide_Banner()
{
    tell(Host_Activity, "adhide");
}

void demoClass::rateThisApp()
{
    tell(Host_Bridge_Class, "rateThisApp");
}

void demoClass::setMultiTouchOn(bool on)
{
    tell(Host_GL_Surface_View, on ? "multitouchon" : "multitouchoff");
}

float demoClass::GetSoundDuration(const std::string& fileName)
{
    const auto result = Host_Call({Host_Media_Manager, "getTotalDuration", "(Ljava/lang/String;)F"}, {fileName});
    // A missing method and a result of another type both end as a duration of 0.
    const float* duration = result ? std::get_if<float>(&*result) : nullptr;
    if (!duration)
        return 0;
    logLine("abc=======%f", *duration);
    return *duration;
}

void demoClass::ScaleMyView_Global()
{
    Scene& scene = *director().runningScene();
    // An anchor of 1 holds the top edge still, so the room opens at the bottom; 0 does the
    // reverse.
    scene.setAnchor({0.5, settings().get<bool>("Ad_Gravity_Bottom") ? 1.0 : 0.0});
    const double ratio = ScalePixels / 100.0;
    logLine("Scale : %f", ratio);
    if (scene.scale().y == ratio)
        return;
    // The shrinking starts from full height each time, even when the scene was already reduced.
    scene.setScaleY(1).run(scaleTo(0.5, 1, ratio));
    storeSetting("Scale_Ratio", ratio);
}

void ScaleMyView(const std::string& text)
{
    const std::optional<int> percentage = leadingPercentage(text);
    if (!percentage) {
        logLine("Ignored a banner room of \"%s\": expected a number from 0 to 100", text.c_str());
        return;
    }
    IsScaleWithAnimation = true;
    // The host sends one less than the height to keep: "90" becomes 91, which ScaleMyView_Global
    // turns into a scale of 0.91.
    ScalePixels = static_cast<float>(*percentage + 1);
    // ScaleMyView_Global dereferences the running scene, so it may be called only when there is
    // one.
    if (director().runningScene())
        demoClass::ScaleMyView_Global();
    else
        tell(Host_Bridge_Class, "taskbarRemoveCallback");
    logLine("%d View Scale", *percentage);
}

} // namespace kelvara
