/*
 * Places a node in its tree: position, pivot, scale, skew and rotation become a matrix that is
 * rebuilt only after a setter has marked it stale, and points and bounds are converted by walking
 * the chain of parents. A change of stage membership reaches the object's own hook before its
 * signal. Listeners sit in a block made on first demand, and a bubbling event looks into that
 * block on the object and then on its ancestors.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/Event.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <map>

namespace trx {

/// The listeners that few objects have.
struct DisplayObject::Listeners {
    std::map<std::string, Signal<Event&>, std::less<>> events;
    // Stays empty until enterFrame() is first called, which is also when the object joins the
    // stage's frame signal.
    std::optional<Signal<double>> enterFrame;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::onDispose() {
    removeFromParent();
    _filter = nullptr;
    addedToStage.removeAll();
    removedFromStage.removeAll();
    touched.removeAll();
    _listeners.reset();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(double acrossX, double acrossY) {
    const Rectangle own = localBounds();
    // Counts from the edge of the bounds, which need not be at 0: bounds that start at -10 and are
    // 40 wide give a pivot of 10 at one half.
    setPivot(own.x + own.width * acrossX, own.y + own.height * acrossY);
}

const Matrix& DisplayObject::transform() const {
    // Clears the mark and rebuilds in one step, so any number of setter calls between two reads
    // costs one computation.
    if (std::exchange(_transformChanged, false)) _transform = computeTransform();
    return _transform;
}

Matrix DisplayObject::computeTransform() const {
    Matrix matrix = Matrix::scaling(_scale.x, _scale.y);
    if (_skew != Point{}) {
        matrix = Matrix{std::cos(_skew.y), std::sin(_skew.y), -std::sin(_skew.x), std::cos(_skew.x), 0, 0} * matrix;
    }
    if (_rotation != 0) matrix = Matrix::rotation(_rotation) * matrix;
    // The matrix has no translation yet, so this finds the one that puts the pivot on the
    // position. With scale 2, pivot (10, 0) and position (100, 50), the origin becomes (80, 50).
    const Point origin = _position - matrix * _pivot;
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

void DisplayObject::applyTransform(Renderer& renderer) const {
    renderer.transformBy(transform());
}

void DisplayObject::setWidth(double width) {
    // The old scale must go first, or width() would measure the scaled size. If the natural width
    // is 0, no factor can reach the target and the scale stays 1.
    setScaleX(1);
    if (const double natural = this->width(); natural != 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0) setScaleY(height / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Matrix DisplayObject::transformToRoot() const {
    return _parent ? _parent->transformToRoot() * transform() : transform();
}

Rectangle DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix matrix;
    for (const DisplayObject* object = this; object != &space; object = object->_parent) {
        // The walk has passed the root without meeting `space`, so `matrix` now leads to the root;
        // the inverse of the other branch leads down from there into `space`.
        if (!object) return boundsUnder(space.transformToRoot().inverted() * matrix);
        matrix = object->transform() * matrix;
    }
    return boundsUnder(matrix);
}

Point DisplayObject::localToGlobal(Point local) const {
    const Point inParent = localToParent(local);
    return _parent ? _parent->localToGlobal(inParent) : inParent;
}

Point DisplayObject::globalToLocal(Point global) const {
    // The ancestors' transforms are undone first, from the root downwards, and this object's own
    // last.
    return parentToLocal(_parent ? _parent->globalToLocal(global) : global);
}

Point3 DisplayObject::eyePosition() const {
    return parentToLocal3D(_parent ? _parent->eyePosition() : Stage::getInstance().eye());
}

Point3 DisplayObject::parentToLocal3D(const Point3& point) const {
    return Matrix3D::of(transform()).solve(point);
}

Stage* DisplayObject::stage() const {
    return _onStage ? &Stage::getInstance() : nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
    return this == ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::setOnStage(bool onStage) {
    // The new state is stored even for a disposed object, but only a real change on a live one
    // goes on to the hook and the signal.
    if (std::exchange(_onStage, onStage) == onStage || disposed()) return;
    if (onStage) {
        onAddedToStage();
        addedToStage.dispatch();
    } else {
        onRemovedFromStage();
        removedFromStage.dispatch();
    }
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

DisplayObject::Listeners& DisplayObject::listeners() {
    if (!_listeners) _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

Signal<double>& DisplayObject::enterFrame() {
    auto& signal = listeners().enterFrame;
    if (!signal) {
        signal.emplace();
        // Connected once, at the first call. The connection stays while the object is off the
        // stage, so the callback itself has to check `_onStage`.
        Stage::getInstance()._frameEntered.add(this, [this](double seconds) {
            if (_onStage) _listeners->enterFrame->dispatch(seconds);
        });
    }
    return *signal;
}

Signal<Event&>& DisplayObject::on(std::string_view type) {
    // Makes an empty signal at the first request for a type. Map nodes do not move, so the
    // reference stays good when other types are added, until onDispose() drops the block.
    return listeners().events[std::string(type)];
}

void DisplayObject::dispatchEvent(std::string_view type, bool bubbles) {
    dispatchEvent(type, bubbles, {});
}

void DisplayObject::dispatchEvent(std::string_view type, bool bubbles, const Value& data) {
    // Listeners may take the tree apart, and with it the caller's text, so both are fixed first.
    const std::string ownType(type);
    std::vector<DisplayObject*> chain{this};
    while (bubbles && chain.back()->_parent) chain.push_back(chain.back()->_parent);

    Event event{{}, ownType, bubbles, data, this};
    for (const DisplayObject* object : chain) {
        // Checked between objects, so stopPropagation() still lets the present object's other
        // listeners hear the event; the test passed to dispatchUntil() is what
        // stopImmediatePropagation() answers to.
        if (event.stopped()) return;
        if (!object->_listeners) continue;
        const auto& events = object->_listeners->events;
        // Looks the type up without on(), which would add an empty signal for it.
        if (const auto signal = events.find(ownType); signal != events.end()) {
            signal->second.dispatchUntil([&] { return event.stoppedAtOnce(); }, event);
        }
    }
}

}  // namespace trx
