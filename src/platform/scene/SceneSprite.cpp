/*
 * Ties a sprite container, the art, to an object in a scene. Position and rotation are stored here
 * and passed to the art through the scene's view by placeArt(), while visibility and touch are
 * kept by the art itself. On entry the art joins the scene's view before handleArtReady() runs,
 * and on leaving it is taken out again.
 */
#include "platform/scene/SceneSprite.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneView.hpp"

namespace trx {

SceneSprite::SceneSprite(std::string name, SceneSpriteParams params)
    : SceneObject(std::move(name)),
      _view(std::move(params.view)),
      _art(make<Sprite>()),
      _position{params.x, params.y},
      _group(params.group) {
    _art->setTouchable(false);
    if (_view) _art->addChild(_view);
}

void SceneSprite::setView(Ref<DisplayObject> view) {
    if (view == _view) return;
    // The old view may have been given another parent in the meantime; it is then left there.
    if (_view && _view->parent() == _art) _view->removeFromParent();
    _view = std::move(view);
    if (!_view) return;
    _art->addChild(_view);
    if (inScene()) handleArtReady();
}

void SceneSprite::setPosition(Point position) {
    _position = position;
    placeArt();
}

void SceneSprite::setRotation(double radians) {
    _rotation = radians;
    placeArt();
}

void SceneSprite::setGroup(int group) {
    if (group == _group) return;
    _group = group;
    // Outside a scene the number is only stored; addArt() reads it on entry.
    if (inScene() && scene()) scene()->view()->layer(_group).addChild(_art);
}

bool SceneSprite::visible() const {
    return _art->visible();
}

void SceneSprite::setVisible(bool visible) {
    _art->setVisible(visible);
}

bool SceneSprite::touchable() const {
    return _art->touchable();
}

void SceneSprite::setTouchable(bool touchable) {
    _art->setTouchable(touchable);
}

void SceneSprite::onEnterScene() {
    SceneObject::onEnterScene();
    scene()->view()->addArt(*this);
    if (_view) handleArtReady();
}

void SceneSprite::onLeaveScene() {
    if (scene()) scene()->view()->removeArt(*this);
    SceneObject::onLeaveScene();
}

void SceneSprite::onDispose() {
    _art->dispose();
    SceneObject::onDispose();
}

void SceneSprite::placeArt() {
    // A change that is skipped here because the object is outside a scene is not lost: addArt()
    // places the art from the current position and rotation on entry.
    if (inScene() && scene() && updateArtEnabled) scene()->view()->updateArt(*this);
}

}  // namespace trx
