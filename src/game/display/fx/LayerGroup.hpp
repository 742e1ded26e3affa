#pragma once

#include "platform/core/Object.hpp"

#include <vector>

namespace trx {

class SceneSprite;
class Sprite;

/// A stack of layers for effects, shown in one of the scene's draw groups.
class LayerGroup : public Object {
public:
    explicit LayerGroup(int layerGroupId, int layer = 1);

    /// What the scene adds to itself.
    SceneSprite* _getGraphics() const { return _graphics; }

    const int _layerGroupId;
    /// The bottom one first.
    std::vector<Ref<Sprite>> _layers;

protected:
    void onDispose() override;

private:
    Ref<SceneSprite> _graphics;
};

}  // namespace trx
