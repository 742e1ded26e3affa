#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/BlendMode.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace trx {

class Filter;
class Renderer;
class Sprite;
class Stage;
class Value;
struct Event;
struct Point3;
struct Touch;

/// A node of the display list. Lengths are in points, angles in radians and clockwise.
/// Disposing an object also takes it out of its parent.
class DisplayObject : public Object {
public:
    // Transform: about the pivot, scale, then skew, then rotation; then the pivot is put at the position.

    virtual double x() const { return _position.x; }
    virtual double y() const { return _position.y; }
    virtual void setX(double x) { change(_position.x, x); }
    virtual void setY(double y) { change(_position.y, y); }
    Point position() const { return {x(), y()}; }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    virtual double scaleX() const { return _scale.x; }
    virtual double scaleY() const { return _scale.y; }
    virtual void setScaleX(double scale) { change(_scale.x, scale); }
    virtual void setScaleY(double scale) { change(_scale.y, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    double rotation() const { return _rotation; }
    void setRotation(double radians) { change(_rotation, radians); }
    double skewX() const { return _skew.x; }
    double skewY() const { return _skew.y; }
    void setSkewX(double radians) { change(_skew.x, radians); }
    void setSkewY(double radians) { change(_skew.y, radians); }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { change(_pivot.x, x); }
    void setPivotY(double y) { change(_pivot.y, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at that fraction of the object's own bounds; the centre by default.
    void alignPivot(double acrossX = 0.5, double acrossY = 0.5);

    /// From this object's space to its parent's. A 3D sprite gives the flat shadow of its transform.
    const Matrix& transform() const;
    /// From this object's space to that of the root of its tree, the stage's when it is on the stage.
    Matrix transformToRoot() const;

    // Size: the bounds in the parent, with scale, rotation and all children, shown or not. Writing sets the scale.

    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    Rectangle bounds() const { return boundsUnder(transform()); }
    Rectangle localBounds() const { return boundsUnder({}); }
    /// In the space of any object of the same tree.
    Rectangle boundsIn(const DisplayObject& space) const;
    /// The upright rectangle around the object's content once `matrix` is applied to its own space.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;

    /// Between this object's space and the stage's, in perspective where 3D sprites lie between.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    virtual Point localToParent(Point local) const { return transform() * local; }
    virtual Point parentToLocal(Point point) const { return transform().inverted() * point; }
    /// Where the viewer's eye is, in this object's space. Its z is negative while the front is seen.
    Point3 eyePosition() const;

    // Look.

    double alpha() const { return _alpha; }
    /// Clamped to 0 to 1.
    void setAlpha(double alpha) { _alpha = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    Filter* filter() const { return _filter; }
    /// Filters may be shared between objects.
    void setFilter(Ref<Filter> filter) { _filter = std::move(filter); }

    /// Draws the content; the renderer already holds this object's transform, alpha and blend mode. Called once per
    /// frame while the object shows, so an override is also the hook for whatever counts drawn frames.
    virtual void render(Renderer& renderer) = 0;

    // Tree.

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    virtual void removeFromParent();
    /// Whether this is `ancestor` or lies inside it.
    bool isWithin(const DisplayObject* ancestor) const;

    /// Dispatched inside the call that adds the object or one of its ancestors, parents first.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// Dispatched with the elapsed seconds once per frame while the object is on the stage, shown or not.
    Signal<double>& enterFrame();

    // Touches and events.

    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }
    /// The topmost object at a point of this object's space. The parent has checked visible() and touchable().
    virtual DisplayObject* hitTest(Point local);

    /// Touches on this object or inside it.
    Signal<Touch&> touched;
    /// The listeners for one type of event, dispatched by this object or bubbling up from inside it.
    Signal<Event&>& on(std::string_view type);
    void dispatchEvent(std::string_view type, bool bubbles, const Value& data);
    void dispatchEvent(std::string_view type, bool bubbles = false);

    /// For finding an object again; the display list does not read it.
    std::string name;

protected:
    DisplayObject();
    ~DisplayObject() override;
    void onDispose() override;

    /// Run just before the signals of the same names.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    virtual Matrix computeTransform() const;
    virtual Point3 parentToLocal3D(const Point3& point) const;
    /// Writes a field that the transform depends on.
    void change(double& field, double value) {
        field = value;
        _transformChanged = true;
    }

private:
    friend class Renderer;
    friend class Sprite;
    friend class Stage;
    struct Listeners;

    /// Multiplies the renderer's transform by this object's.
    virtual void applyTransform(Renderer& renderer) const;
    virtual void setOnStage(bool onStage);
    Listeners& listeners();

    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    Point _skew;
    double _rotation = 0;
    double _alpha = 1;
    mutable Matrix _transform;
    mutable bool _transformChanged = false;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _onStage = false;
    BlendMode _blendMode = BlendMode::Auto;
    Sprite* _parent = nullptr;  // cleared by the parent when it lets go, its disposal included
    Ref<Filter> _filter;
    std::unique_ptr<Listeners> _listeners;
};

}  // namespace trx
