/*
 * Places a container in depth and converts points between its space and its parent's as the viewer
 * sees them. The matrix from transform3D() underlies both drawing and conversion; with no depth or
 * tilt, both take the 2D path.
 */
#include "platform/display/Sprite3D.hpp"

#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {

/// Where the line of sight through `point` meets the plane z = 0.
Point seenOnPlane(Point3 eye, Point3 point) {
    // With the eye at z = -648 and the point at z = 648 the factor is -648 / -1296 = 0.5, halfway
    // along the line.
    const Point3 hit = eye + (point - eye) * (eye.z / (eye.z - point.z));
    return {hit.x, hit.y};
}

}  // namespace

Matrix3D Sprite3D::transform3D() const {
    Matrix3D matrix = Matrix3D::of(Matrix::rotation(rotation())) * Matrix3D::rotationY(_rotationY) *
                      Matrix3D::rotationX(_rotationX) *
                      Matrix3D::of(Matrix::scaling(DisplayObject::scaleX(), DisplayObject::scaleY()));
    // Puts the pivot at (x, y, z): unturned, with scale 2, pivot x 10 and x 100, the origin is 100
    // - 20 = 80.
    matrix.origin = Point3{DisplayObject::x(), DisplayObject::y(), _z} - matrix * Point3{pivotX(), pivotY(), 0};
    return matrix;
}

// Drops depth without applying perspective, so it is exact only while flat.
Matrix Sprite3D::computeTransform() const {
    const Matrix3D m = transform3D();
    return {m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y};
}

void Sprite3D::applyTransform(Renderer& renderer) const {
    if (flat()) {
        renderer.transformBy(transform());
    } else {
        renderer.transformBy(transform3D());
    }
    if (_cullBackFaces) renderer.cullBackFaces();
}

Point Sprite3D::localToParent(Point local) const {
    if (flat()) return Sprite::localToParent(local);
    const Point3 eye = parent() ? parent()->eyePosition() : Stage::getInstance().eye();
    return seenOnPlane(eye, transform3D() * Point3{local.x, local.y, 0});
}

Point Sprite3D::parentToLocal(Point point) const {
    if (flat()) return Sprite::parentToLocal(point);
    return seenOnPlane(eyePosition(), parentToLocal3D({point.x, point.y, 0}));
}

Point3 Sprite3D::parentToLocal3D(const Point3& point) const {
    return transform3D().solve(point);
}

}  // namespace trx
