/*
 * Looks up the running scene's name to find the route that plays it, and repeats this until a
 * surgery is finished. playScene makes one such pass; finishSurgery calls it from any listed scene
 * and handles the completion screen itself, since that is where it knows the surgery is over.
 */
#include "tests/support/Routes.h"

#include "Classes/shell/GameState.h"

#include <map>

namespace kelvara {
namespace {

void playCuttingScene(Player& player)
{
    playCutting(player);
    // The operation follows the cutting in the same scene, so the scene's name cannot tell the
    // patients apart and the selector has to.
    if (Which_Character_Is_Select == heartPatient)
        playOpenHeart(player);
    else if (Which_Character_Is_Select == stomachPatient)
        playStomachOpening(player);
    else
        playLiverOperation(player);
    playBandage(player);
}

} // namespace

void waitOutTransition(Player& player)
{
    player.waitUntil([] { return !director().inTransition(); });
}

void playScene(Player& player, Surgery surgery)
{
    const std::map<std::string, std::function<void(Player&)>> routes{
        {"SplashScreen", playToChoice},
        {"Main_screen_surgry", playToChoice},
        {"LoadingScene", playToChoice},
        {"Level_screen_surgery", [=](Player& someone) { chooseSurgery(someone, surgery); }},
        {"Heart_Operation_View", playHeartExamination},
        {"Stomach_Operation_View", playStomachExamination},
        {"phase4_liver_surgery", playLiverExamination},
        {"phase_3", playEarExamination},
        {"Blood_Bacteria11", playStomachJourney},
        {"Blood_Bacteria1", playLiverJourney},
        {"Cutting_common", playCuttingScene},
        {"phase3_EarView", playEarTreatment},
        {"Heart_Done", playCompletion},
    };
    // During a transition the name is empty, and the lookup below throws for a name that is not in
    // the table.
    waitOutTransition(player);
    routes.at(player.scene())(player);
}

bool finishSurgery(Player& player, Surgery surgery)
{
    // Bounds the loop, so a game that is stuck gives false instead of running for ever.
    constexpr int mostPasses = 30;
    for (int pass = 0; pass < mostPasses; ++pass) {
        if (player.scene() == "Heart_Done") {
            playCompletion(player);
            playToChoice(player);
            return player.scene() == "Level_screen_surgery";
        }
        // Waiting takes a pass of its own, so that the check for the completion screen comes
        // before any route is played. Otherwise playScene could play that screen and the next
        // surgery would begin unnoticed.
        if (director().inTransition())
            waitOutTransition(player);
        else
            playScene(player, surgery);
    }
    return false;
}

} // namespace kelvara
