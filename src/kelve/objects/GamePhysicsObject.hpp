#pragma once

#include "platform/scene/PhysicsObject.hpp"
#include "platform/scene/SpatialSound.hpp"

#include <optional>

namespace trx {

class IProjectile;

/// The engine's base of physics objects: it knows the scene that it was made in, and can make itself heard.
class GamePhysicsObject : public PhysicsObject {
public:
    explicit GamePhysicsObject(std::string name, PhysicsObjectParams params = {});

    /// The scene that was current at construction; null after disposal.
    Scene* stateReference() const { return _stateReference; }

    /// A volume other than 1 is written into the sound, and so stays. Null plays nothing.
    void playSound(Sound* sound, double volume = 1);
    /// The same, unless that sound is playing already.
    void playSoundOnce(Sound* sound, double volume = 1);
    const SpatialSound& soundObject();

    static constexpr bool weldOnlyGraphic() { return true; }
    /// Moves and turns the projectile's graphic into this object's frame. The caller adds it to a container.
    void weldInProjectile(IProjectile& projectile, bool weldBehindView = true) const;

    /// Whether sounds come from the object's position.
    bool playSpatialSound = true;

protected:
    void onDispose() override;

private:
    Weak<Scene> _stateReference;
    std::optional<SpatialSound> _soundObject;
};

}  // namespace trx
