#pragma once

#include "platform/display/DisplayObject.hpp"

#include <optional>
#include <vector>

namespace trx {

/// A container. Children are drawn in order, the last on top. Disposing it disposes them, so take out first what
/// belongs to a pool. Containers need no flattening: the renderer batches whatever shares a texture.
class Sprite : public DisplayObject {
public:
    /// Adds on top; a child that is already here moves to the top. Returns the child.
    template <class Child>
    Child addChild(Child child) {
        insert(child, numChildren());
        return child;
    }
    /// An index beyond the last means on top.
    template <class Child>
    Child addChildAt(Child child, int index) {
        insert(child, index);
        return child;
    }
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject* child);
    void removeChildren();
    void disposeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws a RangeError for an index without a child.
    DisplayObject* getChildAt(int index) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    DisplayObject* getChildByName(std::string_view childName) const;
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    /// Whether `object` is this or lies anywhere inside it.
    bool contains(const DisplayObject* object) const { return object && object->isWithin(this); }

    /// Limits drawing, touches and bounds to a rectangle of the sprite's own space. On a turned sprite, drawing is
    /// limited to the upright rectangle around it.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& rectangle) { _clipRect = rectangle; }

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer) override;

protected:
    void onDispose() override;
    /// Runs after a child was added, moved or removed.
    virtual void onChildrenChanged() {}

private:
    void insert(DisplayObject* child, int index);
    void setOnStage(bool onStage) override;

    std::vector<Ref<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
};

}  // namespace trx
