#pragma once

#include "platform/scene/SceneSprite.hpp"

namespace trx {

class EmptyImage;
struct SectionObjectDefinition;

/// A picked-up coin that rises and fades; at high particle quality over a glow in the colour of its value.
class PooledCoinAnimation : public SceneSprite {
public:
    using SceneSprite::SceneSprite;

    /// Plays from the start, at the coin's place. The framework's initialize() is another, run once.
    void initialize(const SectionObjectDefinition& coin);
    void _setPosition(double x, double y);
    void reset();
    void update(double timeDelta) override;

protected:
    using SceneSprite::initialize;
    void construct() override;

private:
    Ref<EmptyImage> _coin;
    Ref<EmptyImage> _aura;
    Ref<EmptyImage> _fastSpark;
    Ref<EmptyImage> _slowSpark;
};

}  // namespace trx
