#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events.hpp"
#include "engine/geometry.hpp"
#include "engine/ports.hpp"

// The display tree: nodes, and the groups that own them.
namespace zuvelo::engine {

class Group;

// What a node inherits from its groups while it is painted.
struct PaintState {
    Transform toScreen;
    double alpha = 1;
    Box clip;
};

class Node {
public:
    using TouchListener = std::function<void(const TouchEvent&)>;
    using TapListener = std::function<void()>;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Point position() const { return toParent_.origin; }
    double scale() const { return toParent_.scale; }
    double alpha() const { return alpha_; }
    void moveTo(Point position) { change(toParent_.origin, position); }
    void setScale(double scale) { change(toParent_.scale, scale); }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    void setVisible(bool isVisible) { setAlpha(isVisible ? 1 : 0); }
    void toFront();

    virtual Box localBounds() const = 0;
    Box boundsInParent() const { return toParent_.apply(localBounds()); }
    Box boundsOnScreen() const { return toScreen().apply(localBounds()); }
    Transform toScreen() const;

    // A touch belongs to the topmost node with a listener under the point where it began, and that node
    // gets all its phases. A group is hit where one of its children is; nothing is hit at alpha 0.
    // A node listens either for touches or for taps.
    void onTouch(TouchListener listener);
    void onTap(TapListener listener);
    void swallowTouches();
    // Touches pass through a node that is not touchable, as they do at alpha 0.
    void setTouchable(bool isTouchable) { isTouchable_ = isTouchable; }

    void paint(Canvas& canvas, const PaintState& outer) const;
    // The node that takes a touch at this point of the parent. `owner` is the nearest ancestor that listens.
    Node* pick(Point point, Node* owner);
    // The mouse wheel goes up the tree to the first node that scrolls.
    virtual void wheel(double distanceDown);

protected:
    virtual void paintSelf(Canvas& canvas, const PaintState& state) const = 0;
    virtual Node* pickSelf(Point local, Node* owner);
    virtual void markChanged();

    // Sets what the picture depends on, and asks for a frame only if that is news.
    template <typename T>
    void change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        markChanged();
    }

private:
    friend class Group;
    friend class TouchRouter;

    // Shared, so that a touch can notice that its node is gone, and a listener may destroy its own node.
    struct Listeners {
        Node* node = nullptr;
        TouchListener touch;
        TapListener tap;
    };

    Listeners& listeners();
    bool takesTouches() const { return alpha_ > 0 && isTouchable_; }

    Group* parent_ = nullptr;
    Transform toParent_;
    double alpha_ = 1;
    bool isTouchable_ = true;
    std::shared_ptr<Listeners> listeners_;
};

// Owns its children and paints them in order, the later above the earlier.
class Group : public Node {
public:
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <typename T, typename... Args>
    T& addAt(Point position, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.moveTo(position);
        return child;
    }

    template <typename T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        append(std::move(child));
        return adopted;
    }

    // Hands the child back; a caller that drops the result destroys it.
    std::unique_ptr<Node> remove(Node& child);
    void clear();

    Box localBounds() const override;

protected:
    void paintSelf(Canvas& canvas, const PaintState& state) const override;
    Node* pickSelf(Point local, Node* owner) override;

private:
    friend class Node;

    void append(std::unique_ptr<Node> child);

    std::vector<std::unique_ptr<Node>> children_;
};

// The root of the tree. It knows whether anything changed since the last frame.
class Stage : public Group {
public:
    bool hasChanged() const { return hasChanged_; }
    void markDrawn() { hasChanged_ = false; }
    void markChanged() override { hasChanged_ = true; }

private:
    bool hasChanged_ = true;
};

}  // namespace zuvelo::engine
