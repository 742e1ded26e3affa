#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

/// The glow behind a reward: two stars of rays around the origin, which turn against each other as they are drawn.
class SignRotation : public Sprite {
public:
    explicit SignRotation(bool additive = false, double speed = 1) : _additive(additive), _speed(speed) {}

    void render(Renderer& renderer) override;

protected:
    void construct() override;

private:
    bool _additive;
    double _speed;
    Ref<Sprite> _outer;
    Ref<Sprite> _inner;
};

}  // namespace trx
