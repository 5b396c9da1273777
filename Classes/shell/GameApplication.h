#pragma once

#include "engine/Engine.h"

namespace kelvara {

/// Where the engine enters the game: it prepares settings, language and layout, starts the splash, and keeps the game
/// quiet while it is in the background.
class GameApplication final : public engine::Application {
public:
    GameApplication();

    void chooseViewAttributes() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// The device language's place in the language table; English for one that is not there.
    static int getCurrentLanguageID();
    /// Asks the host's main activity, not its advertising layer.
    static void showInterstitialAd();
};

/// The library's entry, called once by the host.
std::unique_ptr<engine::Application> appInit();

/// The English text for a key of the language table, or the key itself when the table has none.
std::string KivMultiLanguageString(const std::string& key);

} // namespace kelvara
