#pragma once

#include "Classes/shell/GameState.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <typeinfo>

namespace kelvara {

inline constexpr Point screenCentre{384, 512};

/// A layer of the game: built by its creation step, and able to take touches in its own space.
class GameLayer : public Layer {
public:
    /// The last touch of any finger; every touch handler finds it up to date.
    Point Touch_Point;

    /// The creation step.
    virtual void init() = 0;

    /// Claims every touch.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);

protected:
    virtual Point touchPointOf(const Touch& touch) const { return toLocal(touch.position); }
    virtual void onTouchesBegan() {}
    virtual void onTouchesMoved() {}
    virtual void onTouchesEnded() {}

    bool touches(const Node& node) const { return node.bounds().contains(Touch_Point); }
    void logTouch() const;
};

/// A screen, or a stage inside one. It hears every touch without keeping it from the others, shown or not, and hears
/// the back key from its second second on.
class SceneLayer : public GameLayer {
public:
    /// Makes the banner's room on this layer at once.
    void ScaleMyView_Init();
    /// Makes it gently, if the host has asked since the last time.
    void ScaleMyView();

protected:
    SceneLayer();

    void EnabledKeyBack();
    virtual void onKeyReleased(Key /*key*/) {}

    /// The frame stretches the design space in y; squashed by as much, the layer's circles are round again.
    void useTallLayout();

    TouchListener& Touch_Listener;
    KeyListener& Key_Listener;
};

/// A picture that fills the screen from inside a layer in the tall layout.
Sprite& addBackdrop(Node& parent, std::string_view file, int z = 0);

std::string className(const std::type_info& type);

/// Gives a layer class its factories.
template <class Self, class Base = SceneLayer>
class Creatable : public Base {
public:
    static std::unique_ptr<Self> create()
    {
        auto layer = std::make_unique<Self>();
        static_cast<GameLayer&>(*layer).init();
        return layer;
    }

    /// A new scene that holds one such layer.
    static std::unique_ptr<Scene> scene()
    {
        auto holder = std::make_unique<Scene>(className(typeid(Self)));
        holder->adopt(create());
        return holder;
    }

    static std::unique_ptr<Scene> createScene() { return scene(); }

    /// Creates one as a child.
    static Self& addTo(Node& parent, int z)
    {
        Self& layer = parent.adopt(create());
        layer.setZ(z);
        return layer;
    }

protected:
    using Base::Base;
};

} // namespace kelvara
