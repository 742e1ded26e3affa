#pragma once

#include "platform/scene/SoundSpace.hpp"

namespace trx {

/// A sound space that leaves its listener where it is while the engine's current scene has no view.
class SoundSpaceFixed : public SoundSpace {
public:
    using SoundSpace::SoundSpace;

protected:
    void updateCameraProperties() override;
};

}  // namespace trx
