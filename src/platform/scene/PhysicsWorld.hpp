#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/SceneObject.hpp"

namespace trx {

namespace physics {
class Space;
}

/// The scene object that owns the physics space and steps it once a frame. Add it before any PhysicsObject.
class PhysicsWorld : public SceneObject {
public:
    explicit PhysicsWorld(std::string name = "physics");

    physics::Space& space() const { return *_space; }
    /// In units per second squared.
    Point gravity() const;
    void setGravity(Point gravity);

    /// Steps the space by `timeStep`, whatever the frame time.
    void update(double timeDelta) override;
    /// The frame time of the last update.
    double timeDelta() const { return _timeDelta; }

    /// Simulated seconds per frame.
    double timeStep = 0.05;

protected:
    void onDispose() override;

    double _timeDelta = 0;

private:
    Ref<physics::Space> _space;
};

}  // namespace trx
