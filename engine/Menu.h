#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

/// A button in a menu. It answers only while it is enabled and it and all its ancestors are visible.
class MenuItem : public Chained<MenuItem, Sprite> {
public:
    using Handler = std::function<void(MenuItem&)>;

    MenuItem(std::string_view file, Handler handler) : Chained(file), handler_(std::move(handler)) {}

    MenuItem& setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// What a tap does.
    void activate();

private:
    Handler handler_;
    bool enabled_ = true;
};

/// Takes a touch that begins on one of its items for itself, and fires the item under the finger on release.
class Menu : public Chained<Menu, Layer> {
public:
    Menu();

    MenuItem& addItem(std::string_view file, MenuItem::Handler handler = {});
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    MenuItem* itemAt(const Touch& touch);

    bool enabled_ = true;
};

} // namespace engine
