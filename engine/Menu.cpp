#include "engine/Menu.h"

namespace engine {

MenuItem& MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    return *this;
}

void MenuItem::activate()
{
    if (handler_)
        handler_(*this);
}

Menu::Menu()
{
    listen(TouchListener{.began = [this](const Touch& touch) { return itemAt(touch) != nullptr; },
                         .ended =
                             [this](const Touch& touch) {
                                 if (MenuItem* item = itemAt(touch))
                                     item->activate();
                             },
                         .swallows = true});
}

MenuItem& Menu::addItem(std::string_view file, MenuItem::Handler handler)
{
    return add<MenuItem>(file, std::move(handler));
}

MenuItem* Menu::itemAt(const Touch& touch)
{
    const Point point = toLocal(touch.position);
    std::vector<Node*> nodes;
    collect(nodes);
    for (Node* node : nodes) {
        auto* item = dynamic_cast<MenuItem*>(node);
        if (item && enabled_ && item->isEnabled() && item->isShown() && item->bounds().contains(point))
            return item;
    }
    return nullptr;
}

} // namespace engine
