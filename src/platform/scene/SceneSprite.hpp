#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/SceneObject.hpp"

namespace trx {

class DisplayObject;
class Sprite;

struct SceneSpriteParams {
    Ref<DisplayObject> view;
    double x = 0;
    double y = 0;
    int group = 0;
};

/// A scene object that is seen through the camera. Its view is drawn with its origin at the object's position, and is
/// disposed with the object.
class SceneSprite : public SceneObject {
public:
    explicit SceneSprite(std::string name = {}, SceneSpriteParams params = {});

    DisplayObject* view() const { return _view; }
    /// A view that is replaced leaves the display list, but is not disposed.
    void setView(Ref<DisplayObject> view);
    /// The container around the view, which carries the object's position and rotation.
    Sprite& art() const { return *_art; }

    /// In world units.
    virtual Point position() const { return _position; }
    virtual void setPosition(Point position);
    double x() const { return position().x; }
    double y() const { return position().y; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    /// In radians, clockwise.
    virtual double rotation() const { return _rotation; }
    virtual void setRotation(double radians);

    /// A higher group is drawn in front of a lower one; within a group, what came later is in front.
    int group() const { return _group; }
    virtual void setGroup(int group);
    bool visible() const;
    void setVisible(bool visible);
    /// False at first.
    bool touchable() const;
    void setTouchable(bool touchable);

    /// How much of the camera's movement the object takes part in: at 1 it moves with the world, at 0 it stays put.
    Point parallax{1, 1};
    /// Asks the view to place the art once and then leave it alone. SceneView itself ignores the request.
    bool staticArt = false;
    /// Whether the art follows the object.
    bool updateArtEnabled = true;

protected:
    void onEnterScene() override;
    void onLeaveScene() override;
    void onDispose() override;

    /// Runs when the object is in its scene and has a view, and again for each new view.
    virtual void handleArtReady() {}

private:
    void placeArt();

    Ref<DisplayObject> _view;
    Ref<Sprite> _art;
    Point _position;
    double _rotation = 0;
    int _group;
};

}  // namespace trx
