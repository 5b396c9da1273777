/*
 * Shows one picture, asks for two title pictures and keeps hold of them, then replaces itself with
 * the title screen after half a second.
 */
#include "Classes/shell/SplashScreen.h"

#include "Classes/shell/Main_screen_surgry.h"
#include "Classes/shell/demoClass.h"

namespace kelvara {

void SplashScreen::init()
{
    demoClass::KIVPromotion_HideMoreButton();
    addSprite("Default.png", screenCentre);
    for (const char* picture : {"SS_Main_background.png", "main s.png"})
        Title_Pictures.push_back(assets().picture(picture));
    after(0.5, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene()
{
    director().replace(Main_screen_surgry::scene());
}

void SplashScreen::CheckOBB()
{
    if (!settings().get<bool>("isObbLoaded"))
        return;
    // The flag is cleared before moving on, so one mark from the host counts once.
    storeSetting("isObbLoaded", false);
    cancel(&SplashScreen::CheckOBB);
    after(0.5, &SplashScreen::RunMyScene);
}

} // namespace kelvara
