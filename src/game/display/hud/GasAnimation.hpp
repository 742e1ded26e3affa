#pragma once

#include "platform/core/Callback.hpp"
#include "platform/scene/SceneSprite.hpp"

namespace trx {

class EmptyImage;

/// A fuel can that rises and fades where one was picked up.
class GasAnimation : public SceneSprite {
public:
    GasAnimation() : SceneSprite("GasAnimation") {}

    /// In world units.
    void _setPosition(int x, int y);
    void update(double timeDelta) override;

    /// Runs once, when nothing is left to see.
    Callback<> _callBackCompleted;

protected:
    void construct() override;

private:
    Ref<EmptyImage> _image;
    double _speedUp = 0;
};

}  // namespace trx
