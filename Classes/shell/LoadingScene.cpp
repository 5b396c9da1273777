/*
 * Fills the time before the surgery choice with moving pictures and an advertisement. `init`
 * builds everything and sets two independent timers: the advertisement is asked for after 0.8
 * seconds, and `Redirect` changes the scene after 3.2. The progress bar runs on a fixed time and
 * measures no real loading.
 */
#include "Classes/shell/LoadingScene.h"

#include "Classes/shell/Level_screen_surgery.h"
#include "Classes/shell/TransitionRoundFade.h"
#include "Classes/shell/demoClass.h"

#include <array>

namespace kelvara {
namespace {

constexpr std::array<Point, 9> Letter_Positions{
    {{143, 553}, {202, 553}, {277, 553}, {348, 553}, {391, 553}, {449, 553}, {524, 553}, {590, 553}, {642, 553}}};

/// Stretches upwards and snaps back.
Action hopAfterEvery(Seconds rest)
{
    // The jump ends 10 units higher with the letter stretched to 1.3. The second step takes no
    // time and undoes both; without its move down, the letter would climb 10 units with every hop.
    return forever(wait(rest), together(scaleTo(0.4, 1, 1.3), jumpBy(0.4, {0, 10}, 25, 1)),
                   together(jumpBy(0, {0, -10}, 10, 1), scaleTo(0, 1)));
}

} // namespace

void LoadingScene::init()
{
    GoogleAnalytics::sendScreen("Tarnwick : LoadingScene");
    demoClass::KIVPromotion_ShowHomeScreenPopup(false);
    demoClass::KIVPromotion_HideMoreButton();

    addSprite("Loading_BG.png", screenCentre);
    buildRemote();
    buildLetters();
    buildProgressBar();

    after(3.2, &LoadingScene::Redirect);
    run(sequence(wait(0.8), call([this] { Loading_Interstitial_Call(); })));
    DisableTouch();
    DisableKeyBack();
}

void LoadingScene::buildRemote()
{
    addSprite("Loading_Remote.png", {396, 714})
        .run(forever(wait(0.5), scaleTo(0.5, 1.1), scaleTo(0.5, 1, 1.1), scaleTo(0.5, 1.1, 1), scaleTo(0.5, 1, 1.1),
                     scaleTo(0.5, 1)));
}

void LoadingScene::buildLetters()
{
    addSprite("Loading_Shadow.png", {393, 486});
    for (const Point position : Letter_Positions) {
        // The number comes from the letters stored so far, so the first position gets picture 1
        // and the ninth picture 9; the order of the positions must match the pictures.
        const std::string file = "Loading_Text_" + std::to_string(Loading_Letters.size() + 1) + ".png";
        // Each letter draws its own rest once, which lets the hops drift apart.
        Loading_Letters.emplace_back(addSprite(file, position).run(hopAfterEvery(dice().between(1.2, 2.0))));
    }
}

void LoadingScene::buildProgressBar()
{
    addSprite("Loading_ProgressBG.png", {403, 290});
    ProgressBar& Loading_Progress = add<ProgressBar>("Loading_Progress.png");
    // Full after 0.2 + 2.0 = 2.2 seconds, a second before `Redirect`; a longer fill needs a later
    // redirect.
    Loading_Progress.setAnchor({0.5, 0}).placeAt({403, 268}).setZ(3).run(sequence(wait(0.2), progressTo(2.0, 100)));
    addSprite("Loading_Text.png", {398, 352});
}

void LoadingScene::onTouchesEnded()
{
    ShowUI();
    logLine("Vec2(POSX*%.0f,POSY*%.0f)", Touch_Point.x, Touch_Point.y);
}

void LoadingScene::Loading_Interstitial_Call()
{
    demoClass::ShowFullScreenAd();
}

void LoadingScene::Redirect()
{
    director().replace(TransitionRoundFade::create(1.0, Level_screen_surgery::scene()));
}

void LoadingScene::TextEffect()
{
    if (leapingLetters < Loading_Letters.size())
        Loading_Letters[leapingLetters++]->run(forever(jumpBy(0.7, {}, 50, 1), wait(2.3)));
}

void LoadingScene::Tap_Sound()
{
    audio().play("Other button.mp3");
}

} // namespace kelvara
