#pragma once

#include "engine/Platform.h"

#include <initializer_list>

namespace kelvara {

/// Calls a static method of the host. Returns nothing when the host has no such method.
std::optional<engine::HostValue> Host_Call(const engine::HostMethod& method,
                                           std::initializer_list<engine::HostValue> arguments = {});

/// The bridge to the host application: the back key of the title screen, cross-promotion, advertising and a few
/// switches. A call that the host does not know is dropped.
class demoClass {
public:
    demoClass() = delete;

    /// Hands the back key to the host.
    static void getInstance();
    static void KIVPromotion_ShowMoreButton();
    static void KIVPromotion_HideMoreButton();
    static void KIVPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void rateThisApp();
    static void setMultiTouchOn(bool on);
    static float GetSoundDuration(const std::string& fileName);

    /// Shrinks the running scene to `ScalePixels` percent of its height.
    static void ScaleMyView_Global();

    // What this host does not offer.

    static void My_LanguageCodeIs(int /*language*/) {}
    static void Initialize_AdmobBanner() {}
    static void LoadKIVPromotion() {}
    static void Open_Share_Sheet() {}
    static void saveToGallry(const std::string& /*file*/) {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static std::string addPath() { return {}; }
    static bool isAdVisible() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const std::string& /*name*/) { return false; }
};

/// The host's call when a banner needs room: the text begins with the percentage of the height to keep, less one.
void ScaleMyView(const std::string& text);

} // namespace kelvara
