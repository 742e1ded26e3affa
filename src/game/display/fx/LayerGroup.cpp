/*
 * Builds a stack of empty sprites inside one container and wraps that in a scene sprite, through
 * which the scene shows them all.
 */
#include "game/display/fx/LayerGroup.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/scene/SceneSprite.hpp"

#include <fmt/core.h>

namespace trx {

LayerGroup::LayerGroup(int layerGroupId, int layer) : _layerGroupId(layerGroupId) {
    const auto container = make<Sprite>();
    // A count of 0 or less leaves _layers empty.
    for (int i = 0; i < layer; ++i) _layers.push_back(container->addChild(make<Sprite>()));
    _graphics = make<SceneSprite>(fmt::format("LayerGroup_{}_{}", layerGroupId, layer),
                                  SceneSpriteParams{.view = container, .group = layerGroupId});
}

void LayerGroup::onDispose() {
    _graphics->dispose();
    Object::onDispose();
}

}  // namespace trx
