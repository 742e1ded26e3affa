#pragma once

#include "game/display/fx/animation/Animation.hpp"

namespace trx {

class EmptyImage;
class ImageSequence;

/// A fireball with its flash, smoke, debris and bang.
class AnimationExplosion : public AnimationUpdate {
public:
    /// Asks for the fireball's pictures, which only a crash shows, in their turn (`Texture::prepareInTurn`), so that
    /// the first one shows in its frame without a frame that reads them all.
    static void prepareFireball();
    /// Gives them back, read or not, when the run is left.
    static void putAwayFireball();

    void _update() override;

protected:
    void _init(ParticleGenerator& particleGenerator, AnimationManager& animationManager) override;
    void onDispose() override;

private:
    void puffSmoke(ParticleGenerator& particleGenerator) const;
    void removePictures();

    Ref<ImageSequence> _fireball;
    Ref<EmptyImage> _flare;
};

}  // namespace trx
