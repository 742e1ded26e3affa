#pragma once

#include "platform/scene/SceneView.hpp"

namespace trx {

/// The view of every scene. It places an object marked `staticArt` once, and then leaves it alone.
class LevelView : public SceneView {
public:
    using SceneView::SceneView;

    void addArt(SceneSprite& object) override;
};

}  // namespace trx
