/*
 * Keeps a container's ordered child list and passes stage membership, bounds, hit tests and
 * drawing down the tree. Adding goes through insert() and taking out through removeChild(), which
 * keep the list, the child's _parent and its stage state in step. Drawing walks the list forwards
 * and hit testing backwards, so what is drawn last is asked first.
 */
#include "platform/display/Sprite.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>

namespace trx {

void Sprite::insert(DisplayObject* child, int index) {
    if (!child) throw ArgumentError("[Sprite] the child is null");
    if (isWithin(child)) throw ArgumentError("[Sprite] an object cannot be put inside itself");
    if (child->disposed()) throw StateError("[Sprite] the child has been disposed");
    if (disposed()) return;  // a method may run on after the call that disposed its object

    if (child->_parent == this) {
        _children.erase(_children.begin() + getChildIndex(child));
    } else {
        child->removeFromParent();
    }
    // A child that was already here has just left the list, so the index counts places without it:
    // with A, B, C, addChild(A) passes 3, which is clamped to 2 and gives B, C, A.
    _children.emplace(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    onChildrenChanged();
    child->setOnStage(_onStage);
}

void Sprite::removeChild(DisplayObject* child) {
    if (!child || child->_parent != this) return;
    _children.erase(_children.begin() + getChildIndex(child));
    child->_parent = nullptr;
    onChildrenChanged();
    child->setOnStage(false);
}

void Sprite::removeChildren() {
    while (!_children.empty()) removeChild(_children.back());
}

void Sprite::disposeChildren() {
    while (!_children.empty()) {
        DisplayObject* child = _children.back();
        child->dispose();
        removeChild(child);  // still here only if it is in the middle of its own disposal
    }
}

void Sprite::onDispose() {
    disposeChildren();
    DisplayObject::onDispose();
}

DisplayObject* Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw RangeError("[Sprite] invalid child index");
    return _children[static_cast<std::size_t>(index)];
}

// The distance to rend() is one more than the index: the last of three gives 3 - 1 = 2, a missing
// child 0 - 1 = -1.
int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::find(_children.rbegin(), _children.rend(), child);
    return static_cast<int>(_children.rend() - found) - 1;
}

DisplayObject* Sprite::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

void Sprite::setOnStage(bool onStage) {
    if (_onStage == onStage) return;
    DisplayObject::setOnStage(onStage);
    // Listeners may add, remove and move children meanwhile; each child ignores what it has already been told.
    for (DisplayObject* child : std::vector<DisplayObject*>(_children.begin(), _children.end())) {
        // Passes on _onStage, not the argument, since a listener may have changed it meanwhile.
        if (child->_parent == this) child->setOnStage(_onStage);
    }
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> all;
    // Invisible children count too.
    for (const auto& child : _children) {
        const Rectangle bounds = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(bounds) : bounds;
    }
    // Without children the clip rectangle plays no part.
    if (!all) return matrix.boundsOf({});
    return _clipRect ? all->intersected(matrix.boundsOf(*_clipRect)) : *all;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        // Skipping a child here leaves out everything inside it as well.
        if (!(*child)->visible() || !(*child)->touchable()) continue;
        if (DisplayObject* hit = (*child)->hitTest((*child)->parentToLocal(local))) return hit;
    }
    // The sprite does not return itself, so a touch between its children falls through to whatever
    // lies behind.
    return nullptr;
}

void Sprite::render(Renderer& renderer) {
    if (_clipRect) renderer.clipTo(*_clipRect);
    // By index: a child's render() may change the list.
    for (std::size_t i = 0; i < _children.size(); ++i) renderer.draw(*_children[i]);
}

}  // namespace trx
