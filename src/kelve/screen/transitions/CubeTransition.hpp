#pragma once

#include "kelve/screen/transitions/ATransition.hpp"
#include "kelve/utils/FrameDelayedTween.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

/// Puts the two screens on neighbouring faces of a cube, and gives that a quarter turn.
class CubeTransition : public ATransition {
public:
    explicit CubeTransition(std::string mode, double duration = 0.5, TransitionEasing easing = "linear",
                            Color background = 0);

    void resetAnimation(const std::optional<TransitionParams>& params = {}) override;
    /// Goes on from the pose that resetAnimation() took.
    void startAnimation(const std::optional<TransitionParams>& params = {}) override;

    TransitionEasing transition;

protected:
    void createImages() override;
    void releaseImages() override;

private:
    /// A place relative to the first face, with x, y and z in points.
    struct Pose {
        double x = 0;
        double y = 0;
        double z = 0;
        double rotationX = 0;
        double rotationY = 0;

        void applyTo(Sprite3D& sprite) const;
    };
    struct Turn {
        Pose secondFace;
        /// Brings the second face to where the first was.
        Pose cubeAtEnd;
    };

    /// The cube: a face turned away from the viewer is not drawn.
    class CulledSprite3D : public Sprite3D {
    public:
        CulledSprite3D() { setCullBackFaces(true); }
    };

    /// Turns the cube from where it stands to `end`, after the frames that built the screens.
    class CubeTween : public FrameDelayedTween {
    public:
        CubeTween(CulledSprite3D& cube, double seconds, const Pose& end);
    };

    std::optional<Turn> turnFor(const std::optional<TransitionParams>& params) const;

    Ref<CulledSprite3D> _cube;
    Ref<Sprite3D> _secondFace;
    Ref<Sprite3D> _firstFace;
};

}  // namespace trx
