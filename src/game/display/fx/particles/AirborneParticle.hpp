#pragma once

#include "game/display/fx/particles/AParticle.hpp"

namespace trx {

/// How something light sails through the view.
struct Drift {
    double speed = 5;
    double angle = 0;
    /// How far it sways across its path, how fast in radians a frame, and where in the sway it starts.
    double diffusion = 20;
    double amlitudeSpeed = 0.1;
    double startSingAngle = 0;
};

/// A particle that is placed relative to the camera, and passes it as if it were nearer than the ground.
class AirborneParticle : public AParticle, public IParticleCameraOffset, public IParticleCameraZoom {
public:
    void _setCameraOffset(double x, double y) override { _camera = {x, y}; }
    void _setCameraZoom(double zoom) override { _zoom = zoom; }

protected:
    void release(Texture* texture, Point fromCamera, const Drift& drift);
    void sail();

    Point _camera;
    double _zoom = 1;
    Point _start;
    double _travelled = 0;

private:
    Drift _drift;
    Point _direction;
    double _phase = 0;
    double _depth = 0;
};

}  // namespace trx
