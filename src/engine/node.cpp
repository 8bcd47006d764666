/*
 * Links nodes into a tree, hands transforms and alpha down for painting, and finds which node
 * takes a touch. toScreen() climbs parent_, while paint() and pick() go down through the virtual
 * paintSelf() and pickSelf(). Changes travel up through markChanged() until an override stops
 * them. append() and remove() keep parent_ in step with the ownership in children_.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <stdexcept>

namespace zuvelo::engine {

void Node::toFront() {
    // Taking the node out and appending it again makes it the last child, painted last and picked
    // first. Without a parent nothing happens.
    if (Group* parent = parent_) parent->append(parent->remove(*this));
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen().apply(toParent_) : toParent_;
}

void Node::onTouch(TouchListener listener) {
    listeners().touch = std::move(listener);
}

void Node::onTap(TapListener listener) {
    listeners().tap = std::move(listener);
}

void Node::swallowTouches() {
    // Creating the empty record is enough: pick() then names this node as owner, and touches stop
    // here.
    listeners();
}

Node::Listeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_shared<Listeners>(Listeners{.node = this});
    return *listeners_;
}

void Node::paint(Canvas& canvas, const PaintState& outer) const {
    if (alpha_ > 0) paintSelf(canvas, {outer.toScreen.apply(toParent_), outer.alpha * alpha_, outer.clip});
}

Node* Node::pick(Point point, Node* owner) {
    if (!takesTouches()) return nullptr;
    // Undoes toParent_: with position 10 and scale 2, a parent x of 30 becomes 10 here.
    const Point local{(point.x - position().x) / scale(), (point.y - position().y) / scale()};
    return pickSelf(local, listeners_ ? this : owner);
}

Node* Node::pickSelf(Point local, Node* owner) {
    return owner && localBounds().contains(local) ? owner : nullptr;
}

void Node::wheel(double distanceDown) {
    if (parent_) parent_->wheel(distanceDown);
}

void Node::markChanged() {
    if (Node* parent = parent_) parent->markChanged();
}

void Group::append(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    markChanged();
}

std::unique_ptr<Node> Group::remove(Node& child) {
    const auto place = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& own) { return own.get() == &child; });
    if (place == children_.end()) throw std::logic_error("A group was asked to remove another's child");
    auto removed = std::move(*place);
    children_.erase(place);
    removed->parent_ = nullptr;
    markChanged();
    return removed;
}

void Group::clear() {
    children_.clear();
    markChanged();
}

Box Group::localBounds() const {
    if (children_.empty()) return {};
    Box bounds = children_.front()->boundsInParent();
    for (auto child = children_.begin() + 1; child != children_.end(); ++child) {
        bounds = bounds.joinedWith((*child)->boundsInParent());
    }
    return bounds;
}

void Group::paintSelf(Canvas& canvas, const PaintState& state) const {
    for (const auto& child : children_) child->paint(canvas, state);
}

Node* Group::pickSelf(Point local, Node* owner) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* target = (*child)->pick(local, owner)) return target;
    }
    // The owner is not returned for gaps between children, so a touch there can reach what lies
    // below the group.
    return nullptr;
}

}  // namespace zuvelo::engine
