/*
 * Supplies what the closing screens share: a derived class calls the two builders, and a touch on
 * the button plays its sound and, half a second later, replaces the scene with the loading scene.
 */
#include "Classes/stages/CompletionScreen.h"

#include "Classes/kit/ToolSteps.h"
#include "Classes/shell/LoadingScene.h"

namespace kelvara {

Node& CompletionScreen::throwConfetti()
{
    return add<ParticleSystem>("PhaseCompleteParticle.plist").placeAt(screenCentre).setZ(30);
}

void CompletionScreen::buildDoneButton(double y)
{
    Done_Button = addSprite("Done_Button.png", {384, y}, 10);
}

void CompletionScreen::onTouchesBegan()
{
    if (!touches(Done_Button))
        return;
    audio().play(buttonSound);
    after(0.5, &CompletionScreen::replace_Scene);
}

void CompletionScreen::replace_Scene()
{
    director().replace(LoadingScene::createScene());
}

} // namespace kelvara
