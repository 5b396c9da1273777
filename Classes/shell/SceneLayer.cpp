/*
 * Turns raw touches into layer coordinates for the hooks of the derived layers, and holds the
 * scaling that screens share. Each touch entry point stores Touch_Point before it calls its hook,
 * so a hook can test positions at once. The constructor registers both listeners, with the back
 * key switched off until a timer enables it after one second.
 */
#include "Classes/shell/SceneLayer.h"

#include "Classes/shell/demoClass.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

namespace kelvara {
namespace {

constexpr double tallSquash = 0.8;
constexpr Point topCentre{0.5, 1};

} // namespace

bool GameLayer::touchBegan(const Touch& touch)
{
    Touch_Point = touchPointOf(touch);
    onTouchesBegan();
    return true;
}

void GameLayer::touchMoved(const Touch& touch)
{
    Touch_Point = touchPointOf(touch);
    onTouchesMoved();
}

void GameLayer::touchEnded(const Touch& touch)
{
    Touch_Point = touchPointOf(touch);
    onTouchesEnded();
}

void GameLayer::logTouch() const
{
    logLine("ccp(POSX*%2.0f,POSY*%2.0f)", Touch_Point.x, Touch_Point.y);
}

SceneLayer::SceneLayer()
    : Touch_Listener(listen(TouchListener{.began = std::bind_front(&GameLayer::touchBegan, this),
                                          .moved = std::bind_front(&GameLayer::touchMoved, this),
                                          .ended = std::bind_front(&GameLayer::touchEnded, this)})),
      Key_Listener(listen(KeyListener{.released = std::bind_front(&SceneLayer::onKeyReleased, this), .enabled = false}))
{
    after(1.0, &SceneLayer::EnabledKeyBack);
}

void SceneLayer::EnabledKeyBack()
{
    Key_Listener.enabled = true;
}

void SceneLayer::useTallLayout()
{
    if (isIphone5)
        setScaleY(tallSquash);
}

void SceneLayer::ScaleMyView_Init()
{
    demoClass::KIVPromotion_ShowHomeScreenPopup(false);
    setAnchor(topCentre).setScaleY(ScalePixels / 100.0);
    // Clearing the request here keeps a later ScaleMyView from animating a change that this layer
    // already has.
    IsScaleWithAnimation = false;
}

void SceneLayer::ScaleMyView()
{
    if (!IsScaleWithAnimation)
        return;
    setAnchor(topCentre).run(scaleTo(0.5, 1, std::abs(std::trunc(ScalePixels)) / 100.0));
    IsScaleWithAnimation = false;
}

Sprite& addBackdrop(Node& parent, std::string_view file, int z)
{
    return parent.addSprite(file, screenCentre, z).setScaleY(isIphone5 ? 1 / tallSquash : 1);
}

std::string className(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = full.get();
    // "kelvara::SplashScreen" gives "SplashScreen". Without a colon rfind returns npos, and npos +
    // 1 wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace kelvara
