/*
 * Keeps a Chipmunk body in step with a list of shapes. Mass, centre of mass and inertia are
 * derived from the shapes, and a change to them runs through updateMass(), then applyMass(), and
 * place() if the centre has moved. The library's body is positioned by its centre of mass, whereas
 * callers see the origin, which is read from the transform. Colliders exist only while the body is
 * in a space, and they share their index with the shape they stand for. The two integrate
 * functions replace the library's own and are called by it during a step.
 */
#include "platform/physics/Body.hpp"

#include "platform/physics/internal/Native.hpp"

#include <algorithm>

namespace trx::physics {

namespace {

constexpr double areaPerDensity = 1000;
constexpr double leastMass = 1e-6;
constexpr double standInMass = 1;
constexpr double standInInertia = 100;
constexpr double topSpeed = 1e5;  // per axis; only a rig that has blown up gets here

struct MassData {
    double mass = 0;
    Point center;
    double inertia = 0;  // about the centre
};

MassData massOf(const Shape& shape) {
    const double density = shape.material.density / areaPerDensity;
    // The negated test also turns away NaN. A shape without density adds no mass, but
    // addCollider() still gives it a collider if it is valid.
    if (!(density > 0) || !usable(density) || !shape.valid()) return {};
    if (shape.kind == Shape::Kind::Circle) {
        const double mass = density * cpAreaForCircle(0, shape.radius);
        // A disc's inertia is half its mass times the squared radius. Density 1 and radius 10 give
        // a mass of 0.314 and an inertia of 15.7.
        return {mass, shape.center, mass * shape.radius * shape.radius / 2};
    }
    // A fan of triangles from the first vertex, which keeps the numbers small far from the origin.
    const Point first = shape.vertices.front();
    double area = 0, secondMoment = 0;
    Point moment;
    for (std::size_t i = 2; i < shape.vertices.size(); ++i) {
        const Point a = shape.vertices[i - 1] - first, b = shape.vertices[i] - first;
        // Signed, so triangles that fold back in the fan are subtracted. The sign cancels in the
        // divisions by `area` below, so either winding gives the same centre and inertia.
        const double triangle = a.cross(b) / 2;
        area += triangle;
        moment += (a + b) * (triangle / 3);
        secondMoment += triangle * (a.dot(a) + a.dot(b) + b.dot(b)) / 6;
    }
    const Point center = moment / area;
    const double mass = density * std::abs(area);
    // Moves the second moment from the first vertex to the centre. A 2 by 2 square has 32/3 over
    // an area of 4, less a squared distance of 2, which leaves 2/3 per unit of mass.
    return {mass, first + center, mass * (secondMoment / area - center.dot(center))};
}

void updateTransform(cpBody& body) {
    const cpVect turn = cpvforangle(body.a);
    // `p` is the centre of mass, so the origin lies back along the turned offset. With `cog` (10,
    // 0), a quarter turn and `p` (50, 50), the origin is (50, 40).
    const cpVect origin = cpvsub(body.p, cpvrotate(body.cog, turn));
    body.transform = cpTransformNewTranspose(turn.x, -turn.y, origin.x, turn.y, turn.x, origin.y);
}

double tamed(double speed) {
    // std::clamp would let NaN through, so that becomes 0; infinities end at the limits.
    return std::isnan(speed) ? 0 : std::clamp(speed, -topSpeed, topSpeed);
}

void integrateVelocity(cpBody* body, cpVect gravity, double damping, double seconds) {
    // Static and kinematic bodies have an inverse mass of 0, so gravity and damping leave them
    // alone.
    if (body->m_inv == 0) return;
    body->v = cpvadd(cpvmult(body->v, damping), cpvmult(gravity, seconds));
    // A body that may not rotate keeps the spin it was given, undamped.
    if (body->i_inv != 0) body->w *= damping;
}

void integratePosition(cpBody* body, double seconds) {
    body->v = {tamed(body->v.x), tamed(body->v.y)};
    body->w = tamed(body->w);
    body->p.x += (body->v.x + tamed(body->v_bias.x)) * seconds;
    body->p.y += (body->v.y + tamed(body->v_bias.y)) * seconds;
    body->a += (body->w + tamed(body->w_bias)) * seconds;
    // The bias speeds push overlapping bodies apart. They count for one step and never enter the
    // real velocity, so a correction adds no lasting motion.
    body->v_bias = cpvzero;
    body->w_bias = 0;
    updateTransform(*body);
}

/// The library knows one pair of bits, so it gets both and only weeds out; the exact test is ours.
cpShapeFilter coarseFilter(const Shape& shape) {
    const Filter& filter = shape.filter;
    if (shape.sensor) return {CP_NO_GROUP, filter.sensorGroup, filter.sensorMask};
    // A solid shape may meet solids through one pair of bits and sensors through the other, so
    // merging both loses no wanted pair, though it lets some unwanted ones through.
    return {CP_NO_GROUP, filter.collisionGroup | filter.sensorGroup, filter.collisionMask | filter.sensorMask};
}

cpShape* newCollider(cpBody& body, const Shape& shape) {
    if (shape.kind == Shape::Kind::Circle) return cpCircleShapeNew(&body, shape.radius, toNative(shape.center));
    std::vector<cpVect> vertices(shape.vertices.size());
    std::ranges::transform(shape.vertices, vertices.begin(), toNative);
    // The library builds a convex hull in memory of its own, so the local vector may go.
    return cpPolyShapeNew(&body, static_cast<int>(vertices.size()), vertices.data(), cpTransformIdentity, 0);
}

// Material, filter and the sensor flag are left out, so that changing them doesn't make
// editShapes() rebuild the colliders.
bool sameGeometry(const Shape& a, const Shape& b) {
    return a.kind == b.kind && a.center == b.center && a.radius == b.radius && a.vertices == b.vertices;
}

}  // namespace

void Body::Native::addCollider(const Shape& shape) {
    cpShape* collider = shape.valid() ? newCollider(body, shape) : nullptr;
    if (collider) {
        collider->userData = reinterpret_cast<void*>(colliders.size());
        collider->filter = coarseFilter(shape);
        cpSpaceAddShape(body.space, collider);
    }
    // An invalid shape gets a null entry to keep the indices aligned: if the second of three is
    // invalid, the third collider still has index 2.
    colliders.push_back(collider);
}

void Body::Native::removeColliders() {
    for (cpShape* collider : colliders) {
        if (!collider) continue;
        cpSpaceRemoveShape(body.space, collider);
        cpShapeFree(collider);
    }
    colliders.clear();
}

Body::Body(BodyType type, Point position) : _native(std::make_unique<Native>()), _type(type) {
    cpBody& body = _native->body;
    cpBodyInit(&body, standInMass, standInInertia);
    body.userData = this;
    body.velocity_func = integrateVelocity;
    body.position_func = integratePosition;
    updateMass();
    setPosition(position);
}

Body::~Body() = default;

void Body::onDispose() {
    setSpace(nullptr);
    Object::onDispose();
}

void Body::setType(BodyType type) {
    if (type == _type) return;
    // The library files bodies and shapes by type when they are added and looks there again on
    // removal. The body must therefore leave under its old type and come back under the new one.
    if (_space) leaveSpace();
    _type = type;
    applyMass();
    if (_space) enterSpace();
}

void Body::setSpace(Space* space) {
    if (disposed() || (space && space->disposed())) space = nullptr;
    if (space == _space) return;
    if (_space) {
        leaveSpace();
        std::erase(_space->_bodies, this);
    }
    _space = space;
    if (_space) {
        // The space's own world body enters the simulation but isn't listed among its bodies.
        if (this != _space->_world) _space->_bodies.push_back(this);
        enterSpace();
    }
}

void Body::enterSpace() {
    // The body goes first, because addCollider() finds the space through it.
    cpSpaceAddBody(_space->native().space, &_native->body);
    for (const Shape& shape : _shapes) _native->addCollider(shape);
}

void Body::leaveSpace() {
    // Each detach() unlinks the head of the list, so the loop ends when no joint is left. Joints
    // and colliders must go while the body still knows its space.
    while (cpConstraint* constraint = _native->body.constraintList) {
        static_cast<Joint::Native*>(constraint->userData)->detach();
    }
    _native->removeColliders();
    cpSpaceRemoveBody(_space->native().space, &_native->body);
}

Point Body::position() const {
    return {_native->body.transform.tx, _native->body.transform.ty};
}

void Body::setPosition(Point position) {
    if (usable(position)) place(position, rotation());
}

double Body::rotation() const {
    return _native->body.a;
}

void Body::setRotation(double radians) {
    if (usable(radians)) place(position(), radians);
}

void Body::place(Point position, double rotation) {
    cpBody& body = _native->body;
    body.a = rotation;
    body.p = toNative(position + _centerOfMass.rotated(rotation));
    body.v_bias = cpvzero;  // corrections that were meant for the old place
    body.w_bias = 0;
    updateTransform(body);
    body.transform.tx = position.x;  // exactly, whatever the rounding above
    body.transform.ty = position.y;
    // A step refreshes the bounds of moving bodies' shapes but not those of static ones, so a
    // moved static body would still collide at its old place.
    if (_space && _type == BodyType::Static) cpSpaceReindexShapesForBody(body.space, &body);
}

Point Body::localToWorld(Point local) const {
    return toPoint(cpTransformPoint(_native->body.transform, toNative(local)));
}

Point Body::worldToLocal(Point world) const {
    return (world - position()).rotated(-rotation());
}

Point Body::velocity() const {
    return toPoint(_native->body.v);
}

void Body::setVelocity(Point velocity) {
    if (usable(velocity) && _type != BodyType::Static) _native->body.v = toNative(velocity);
}

double Body::angularVelocity() const {
    return _native->body.w;
}

void Body::setAngularVelocity(double radiansPerSecond) {
    if (usable(radiansPerSecond) && _type != BodyType::Static) _native->body.w = radiansPerSecond;
}

void Body::setAllowRotation(bool allow) {
    if (std::exchange(_allowRotation, allow) != allow) applyMass();
}

void Body::applyImpulse(Point impulse) {
    // The inverse mass is 0 unless the body is dynamic, so other types ignore impulses.
    setVelocity(velocity() + impulse * _native->body.m_inv);
}

void Body::applyImpulse(Point impulse, Point worldPoint) {
    applyImpulse(impulse);
    // The arm runs from the centre of mass. An impulse of (0, 5) applied 10 to its right gives an
    // angular impulse of 50, which is clockwise.
    applyAngularImpulse((worldPoint - toPoint(_native->body.p)).cross(impulse));
}

void Body::applyAngularImpulse(double impulse) {
    setAngularVelocity(angularVelocity() + impulse * _native->body.i_inv);
}

void Body::updateMass() {
    MassData total;
    for (const Shape& shape : _shapes) {
        const MassData part = massOf(shape);
        if (part.mass == 0) continue;
        const double mass = total.mass + part.mass;
        const Point apart = part.center - total.center;
        // Uses the masses from before this shape is added. Joining masses 1 and 3 that lie 4 apart
        // adds 16 * 1 * 3 / 4 = 12 to the inertia and moves the centre by 3. For the first shape
        // the term is 0 and the centre jumps to its own.
        total.inertia += part.inertia + apart.dot(apart) * total.mass * part.mass / mass;
        total.center += apart * (part.mass / mass);
        total.mass = mass;
    }
    // Keeps both inverses in applyMass() finite for a body with no shapes or with tiny ones.
    if (total.mass < leastMass || total.inertia < leastMass) total = {standInMass, {}, standInInertia};

    _mass = total.mass;
    _inertia = total.inertia;
    applyMass();
    if (total.center == _centerOfMass) return;
    _centerOfMass = total.center;
    _native->body.cog = toNative(_centerOfMass);
    // position() still reads the old transform, so the origin stays put and the library's centre
    // moves instead.
    place(position(), rotation());
}

void Body::applyMass() {
    // The library reads a body's type from its mass and its idle time.
    cpBody& body = _native->body;
    const bool dynamic = _type == BodyType::Dynamic;
    // Infinity gives an inverse of 0, which nothing can push. With an idle time of 0 the library
    // takes such a body for kinematic, with an infinite one for static.
    body.m = dynamic ? _mass : INFINITY;
    body.i = dynamic && _allowRotation ? _inertia : INFINITY;
    body.m_inv = 1 / body.m;
    body.i_inv = 1 / body.i;
    body.sleeping.idleTime = _type == BodyType::Static ? INFINITY : 0;
    if (_type == BodyType::Static) {
        body.v = cpvzero;
        body.w = 0;
    }
}

void Body::addShape(Shape shape) {
    _shapes.push_back(std::move(shape));
    updateMass();
    if (_space) _native->addCollider(_shapes.back());
}

void Body::clearShapes() {
    _native->removeColliders();
    _shapes.clear();
    updateMass();
}

void Body::editShapes(const std::function<void(Shape&)>& edit) {
    bool reshaped = false;
    for (Shape& shape : _shapes) {
        // Edited as a copy, so that the old geometry is still there to compare.
        Shape edited = shape;
        edit(edited);
        reshaped |= !sameGeometry(shape, edited);
        shape = std::move(edited);
    }
    updateMass();
    if (!_space) return;
    // One changed outline rebuilds the whole list, since addCollider() can only append. Otherwise
    // the colliders stay, with their contacts, and just get new filters.
    if (reshaped) _native->removeColliders();
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        if (reshaped) _native->addCollider(_shapes[i]);
        if (cpShape* collider = _native->colliders[i]) collider->filter = coarseFilter(_shapes[i]);
    }
}

void Body::setShapeFilters(const Filter& filter) {
    editShapes([&](Shape& shape) { shape.filter = filter; });
}

void Body::setShapeMaterials(const Material& material) {
    editShapes([&](Shape& shape) { shape.material = material; });
}

void Body::translateShapes(Point offset) {
    editShapes([&](Shape& shape) { shape.translate(offset); });
}

Rectangle Body::bounds() const {
    if (_shapes.empty()) return {position().x, position().y, 0, 0};
    // Starts from a real shape, as an empty rectangle could pull the origin into the result.
    Rectangle all = _shapes.front().bounds(position(), rotation());
    for (std::size_t i = 1; i < _shapes.size(); ++i) all = all.united(_shapes[i].bounds(position(), rotation()));
    return all;
}

}  // namespace trx::physics
