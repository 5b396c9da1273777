#include "engine/Node.h"

#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

int nodesAlive = 0;

} // namespace

Node::Node()
{
    ++nodesAlive;
}

Node::~Node()
{
    --nodesAlive;
}

int Node::liveCount()
{
    return nodesAlive;
}

Node& Node::placeAt(Point position)
{
    position_ = position;
    return *this;
}

Node& Node::setScale(double both)
{
    return setScale(both, both);
}

Node& Node::setScale(double x, double y)
{
    scale_ = {x, y};
    return *this;
}

Node& Node::setScaleX(double x)
{
    return setScale(x, scale_.y);
}

Node& Node::setScaleY(double y)
{
    return setScale(scale_.x, y);
}

Node& Node::setRotation(Degrees rotation)
{
    rotation_ = rotation;
    return *this;
}

Node& Node::setAnchor(Point anchor)
{
    anchor_ = anchor;
    return *this;
}

Node& Node::setOpacity(int opacity)
{
    opacity_ = std::clamp(opacity, 0, 255);
    return *this;
}

Node& Node::setVisible(bool visible)
{
    visible_ = visible;
    return *this;
}

Node& Node::setZ(int z)
{
    if (parent_ && z != z_)
        parent_->childrenSorted_ = false;
    z_ = z;
    return *this;
}

Node& Node::setGlobalZ(double z)
{
    globalZ_ = z;
    return *this;
}

Node& Node::setTag(unsigned tag)
{
    tag_ = tag;
    return *this;
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

Rect Node::bounds() const
{
    return toParent().boxAround(size_);
}

Transform Node::toParent() const
{
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Point pivotInParent = placedByCorner_ ? position_ + pivot : position_;
    return Transform::placing(pivotInParent, rotation_, scale_) * Transform::moving(-pivot);
}

Transform Node::toScreen() const
{
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Point Node::toWorld(Point local) const
{
    return toScreen()(local);
}

Point Node::toLocal(Point world) const
{
    const std::optional<Transform> fromScreen = toScreen().inverse();
    return fromScreen ? (*fromScreen)(world) : director().windowSize().centre();
}

void Node::attach(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    child->arrival_ = arrivals_++;
    children_.push_back(std::move(child));
    childrenSorted_ = false;
}

Sprite& Node::addSprite(std::string_view file, Point position, int z)
{
    return add<Sprite>(file).placeAt(position).setZ(z);
}

Layer& Node::addLayer(int z)
{
    return add<Layer>().setZ(z);
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    std::vector<Node*> family;
    collect(family);
    for (Node* node : family) {
        node->stopActions().cancelTimers();
        node->removed_ = true;
    }
    director().discard(detach());
}

std::unique_ptr<Node> Node::detach()
{
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

const Node& Node::root() const
{
    return parent_ ? parent_->root() : *this;
}

Node* Node::childWithTag(unsigned tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

template <class Own, class Child>
void Node::inDrawingOrder(Own own, Child child)
{
    if (!childrenSorted_)
        std::ranges::sort(children_, {}, [](const auto& node) { return std::pair(node->z_, node->arrival_); });
    childrenSorted_ = true;

    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next)
        child(**next);
    own();
    for (; next != children_.end(); ++next)
        child(**next);
}

void Node::collect(std::vector<Node*>& nodes)
{
    inDrawingOrder([&] { nodes.push_back(this); }, [&](Node& child) { child.collect(nodes); });
}

void Node::paint(Canvas& canvas, const Transform& parentToScreen)
{
    if ((!visible_ && !canvas.gathersEverything()) || scale_.x == 0 || scale_.y == 0)
        return;
    const Transform here = parentToScreen * toParent();
    inDrawingOrder([&] { draw(canvas, here); }, [&](Node& child) { child.paint(canvas, here); });
}

Node& Node::run(Action action)
{
    schedule_.run(*this, std::move(action));
    return *this;
}

Node& Node::stopActions()
{
    schedule_.stopActions();
    return *this;
}

void Node::after(Seconds delay, Callback callback)
{
    schedule_.startTimer(std::move(callback), delay, std::nullopt);
}

void Node::every(Seconds interval, Callback callback, std::optional<Seconds> firstDelay)
{
    schedule_.startTimer(std::move(callback), firstDelay.value_or(interval), interval);
}

void Node::restartAfter(Seconds delay, Callback callback)
{
    cancel(callback);
    after(delay, std::move(callback));
}

void Node::restartEvery(Seconds interval, Callback callback, std::optional<Seconds> firstDelay)
{
    cancel(callback);
    every(interval, std::move(callback), firstDelay);
}

void Node::cancel(const Callback& callback)
{
    schedule_.cancelTimer(callback);
}

void Node::cancelTimers()
{
    schedule_.cancelTimers();
}

TouchListener& Node::listen(TouchListener listener)
{
    return *touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

KeyListener& Node::listen(KeyListener listener)
{
    return *keyListeners_.emplace_back(std::make_shared<KeyListener>(std::move(listener)));
}

} // namespace engine
