#pragma once

#include "platform/display/Matrix3D.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// A container that can be moved and turned in depth, and is seen in perspective. After the pivot and the scale it
/// turns about x, then y, then z (which is rotation()). It has no skew. Children are still drawn in their order.
class Sprite3D : public Sprite {
public:
    double z() const { return _z; }
    void setZ(double z) { change(_z, z); }
    double rotationX() const { return _rotationX; }
    void setRotationX(double radians) { change(_rotationX, radians); }
    double rotationY() const { return _rotationY; }
    void setRotationY(double radians) { change(_rotationY, radians); }

    /// Leaves out whatever, inside this sprite, is turned away from the viewer.
    void setCullBackFaces(bool cull) { _cullBackFaces = cull; }

    Matrix3D transform3D() const;

    Point localToParent(Point local) const override;
    Point parentToLocal(Point point) const override;

protected:
    Matrix computeTransform() const override;
    Point3 parentToLocal3D(const Point3& point) const override;

private:
    bool flat() const { return _z == 0 && _rotationX == 0 && _rotationY == 0; }
    void applyTransform(Renderer& renderer) const override;

    double _z = 0;
    double _rotationX = 0;
    double _rotationY = 0;
    bool _cullBackFaces = false;
};

}  // namespace trx
