#pragma once

#include "kelve/assets/AAssets.hpp"

namespace trx {

/// The game's asset registry: the atlases of one scale factor, the single and repeating textures, and the sounds.
class Assets : public AAssets {
public:
    Assets();

protected:
    void enqueueAssets(double scaleFactor) override;
    void enqueueEmbeddedAssets(double scaleFactor) override;
    void enqueueExternalAssets(double scaleFactor) override;
};

}  // namespace trx
