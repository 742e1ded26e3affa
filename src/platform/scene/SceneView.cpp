/*
 * Arranges sprites in three levels: a root that takes the camera's offset and zoom, a layer for
 * each group, and the art of each object. As the root carries the camera, updateArt() sets only
 * the object's own position, corrected for parallax, and its rotation. refresh() moves the root
 * and then the art of listed objects that allow it; the camera's jumped signal runs it too.
 */
#include "platform/scene/SceneView.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/scene/SceneSprite.hpp"

namespace trx {
namespace {

Point stageSize() {
    const Stage& stage = Stage::getInstance();
    return {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

}  // namespace

SceneView::SceneView(Sprite& root) : _viewRoot(make<Sprite>()), _camera(make<Camera>(stageSize())) {
    root.addChildAt(_viewRoot, 0);
    _camera->jumped.add(this, &SceneView::refresh);
}

Sprite& SceneView::layer(int group) {
    const auto [entry, isNew] = _layers.try_emplace(group);
    if (isNew) {
        entry->second = make<Sprite>();
        // The map is sorted by group, so an entry's rank is its child index. With layers 0 and 5
        // present, group 2 gets index 1 and goes between them.
        _viewRoot->addChildAt(entry->second, static_cast<int>(std::distance(_layers.begin(), entry)));
    }
    return *entry->second;
}

void SceneView::addArt(SceneSprite& object) {
    _objects.emplace_back(&object);
    layer(object.group()).addChild(&object.art());
    // Does not ask updateArtEnabled, so an object that has it off is still placed once on entry.
    updateArt(object);
}

void SceneView::removeArt(SceneSprite& object) {
    std::erase(_objects, &object);
    object.art().removeFromParent();
}

void SceneView::updateArt(SceneSprite& object) const {
    const Point position = _camera->withParallax(object.position(), object.parallax);
    Sprite& art = object.art();
    art.setPosition(position);
    art.setRotation(object.rotation());
}

void SceneView::refresh() {
    _viewRoot->setPosition(_camera->worldToStage({}));
    _viewRoot->setScale(_camera->zoom());
    for (SceneSprite* object : _objects) {
        if (object->updateArtEnabled) updateArt(*object);
    }
}

void SceneView::onDispose() {
    _objects.clear();
    _camera->dispose();
    Object::onDispose();
}

}  // namespace trx
