#pragma once

#include "engine/Listeners.h"
#include "engine/Ref.h"
#include "engine/Schedule.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Layer;
class Sprite;

/// A thing in the scene tree. It owns its children, runs actions and timers while its scene is on screen, and may
/// listen to touches and keys. Setters return the node, so that one statement sets a node up.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static int liveCount();

    // Where and how it shows. Positions count from the parent's lower-left corner.

    Node& placeAt(Point position);
    Node& setScale(double both);
    Node& setScale(double x, double y);
    Node& setScaleX(double x);
    Node& setScaleY(double y);
    Node& setRotation(Degrees rotation);
    /// The point that it is placed by and turns about, in shares of its size.
    Node& setAnchor(Point anchor);
    /// 0 to 255, kept exactly. Children have their own.
    Node& setOpacity(int opacity);
    Node& setVisible(bool visible);
    Node& show() { return setVisible(true); }
    Node& hide() { return setVisible(false); }
    /// Siblings draw by z, then in the order of adding; below 0, behind their parent.
    Node& setZ(int z);
    /// Sorts this node's own picture against the whole screen, before any other order.
    Node& setGlobalZ(double z);
    Node& setTag(unsigned tag);

    Point position() const { return position_; }
    Point scale() const { return scale_; }
    Degrees rotation() const { return rotation_; }
    Size size() const { return size_; }
    int opacity() const { return opacity_; }
    bool isVisible() const { return visible_; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    int z() const { return z_; }
    double globalZ() const { return globalZ_; }
    unsigned tag() const { return tag_; }

    /// The upright box around its content in the parent's space, visible or not.
    virtual Rect bounds() const;
    Transform toParent() const;
    Point toWorld(Point local) const;
    /// Under an ancestor at scale 0 every point is the middle of the screen.
    Point toLocal(Point world) const;

    // The tree.

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child)
    {
        T& added = *child;
        attach(std::move(child));
        return added;
    }
    Sprite& addSprite(std::string_view file, Point position, int z = 0);
    Layer& addLayer(int z = 0);
    /// Safe from any callback: the node stops at once and is destroyed when the frame ends.
    void removeFromParent();
    /// Takes the node out of the tree with its actions and timers, to be adopted elsewhere.
    std::unique_ptr<Node> detach();

    Node* parent() const { return parent_; }
    const Node& root() const;
    Node* childWithTag(unsigned tag) const;
    /// This node and all below it, from back to front.
    void collect(std::vector<Node*>& nodes);

    // Actions begin with the next step of the scene.

    Node& run(Action action);
    Node& stopActions();
    bool hasActions() const { return schedule_.hasActions(); }

    // A timer is named by its callback. Starting one that is already scheduled only sets its interval: the count goes
    // on, and a pending one-shot stays due when it was. A restart counts anew. A lambda names no timer, so each call
    // that starts one is honoured at its own time, and only `cancelTimers` stops it.

    void after(Seconds delay, Callback callback);
    void every(Seconds interval, Callback callback, std::optional<Seconds> firstDelay = {});
    void restartAfter(Seconds delay, Callback callback);
    void restartEvery(Seconds interval, Callback callback, std::optional<Seconds> firstDelay = {});
    void cancel(const Callback& callback);
    void cancelTimers();

    // The same for the node's own member functions.

    template <class Self>
    void after(Seconds delay, void (Self::*member)())
    {
        after(delay, own(member));
    }
    template <class Self>
    void every(Seconds interval, void (Self::*member)(), std::optional<Seconds> firstDelay = {})
    {
        every(interval, own(member), firstDelay);
    }
    template <class Self>
    void restartAfter(Seconds delay, void (Self::*member)())
    {
        restartAfter(delay, own(member));
    }
    template <class Self>
    void restartEvery(Seconds interval, void (Self::*member)(), std::optional<Seconds> firstDelay = {})
    {
        restartEvery(interval, own(member), firstDelay);
    }
    template <class Self>
    void cancel(void (Self::*member)())
    {
        cancel(own(member));
    }

    // Listeners live as long as the node. Those in front hear first.

    TouchListener& listen(TouchListener listener);
    KeyListener& listen(KeyListener listener);

    /// Draws this node and all below it.
    virtual void paint(Canvas& canvas, const Transform& parentToScreen);

protected:
    /// The per-frame step: after the frame's actions, before its timers.
    virtual void update(Seconds /*elapsed*/) {}
    /// The node's own content.
    virtual void draw(Canvas&, const Transform& /*toScreen*/) const {}

    void setSize(Size size) { size_ = size; }
    /// From now on the position is the lower-left corner, and the anchor only the pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;
    friend class Input;

    template <class Self>
    Callback own(void (Self::*member)())
    {
        return {static_cast<Self*>(this), member};
    }

    void attach(std::unique_ptr<Node> child);
    Transform toScreen() const;
    template <class Own, class Child>
    void inDrawingOrder(Own own, Child child);

    Point position_;
    Point scale_{1, 1};
    Point anchor_{0.5, 0.5};
    Size size_;
    Degrees rotation_ = 0;
    double globalZ_ = 0;
    int z_ = 0;
    int opacity_ = 255;
    unsigned tag_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool removed_ = false;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    unsigned arrival_ = 0; // its number among its siblings
    unsigned arrivals_ = 0;
    bool childrenSorted_ = true;

    Schedule schedule_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

/// Lets a chain of setters keep the node's own type.
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::Base;

    Self& placeAt(Point position) { return self(Node::placeAt(position)); }
    Self& setScale(double both) { return self(Node::setScale(both)); }
    Self& setScale(double x, double y) { return self(Node::setScale(x, y)); }
    Self& setScaleX(double x) { return self(Node::setScaleX(x)); }
    Self& setScaleY(double y) { return self(Node::setScaleY(y)); }
    Self& setRotation(Degrees rotation) { return self(Node::setRotation(rotation)); }
    Self& setAnchor(Point anchor) { return self(Node::setAnchor(anchor)); }
    Self& setOpacity(int opacity) { return self(Node::setOpacity(opacity)); }
    Self& setVisible(bool visible) { return self(Node::setVisible(visible)); }
    Self& show() { return self(Node::show()); }
    Self& hide() { return self(Node::hide()); }
    Self& setZ(int z) { return self(Node::setZ(z)); }
    Self& setTag(unsigned tag) { return self(Node::setTag(tag)); }
    Self& run(Action action) { return self(Node::run(std::move(action))); }
    Self& stopActions() { return self(Node::stopActions()); }

private:
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

} // namespace engine
