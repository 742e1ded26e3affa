#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

class DisplayObject;

/// A texture that display objects can be drawn into. It starts transparent.
class RenderTexture : public Texture {
public:
    /// As large and as sharp as the stage is on the screen, times `scale`.
    static Ref<RenderTexture> ofStage(double scale = 1);
    /// The same, but it takes its GPU memory only when something is first drawn into it, and draws nothing before:
    /// for a picture that is needed some frames later.
    static Ref<RenderTexture> ofStageWhenDrawnInto();

    /// The size is in points.
    RenderTexture(double width, double height, double pixelsPerPoint);
    RenderTexture(Point size, Point nativeSize);

    void clear(Color color = 0, double alpha = 0);
    /// Draws `object` over what is there, as it would appear in a parent that lies at this texture's corner; it is
    /// drawn even if it is itself invisible. `matrix` applies after the object's own transform.
    void draw(DisplayObject& object, const Matrix& matrix = {}, double alpha = 1);
    Bitmap toBitmap();

    /// Takes the GPU memory first if it has not yet.
    unsigned framebuffer() const;
    /// Takes the GPU memory now, in a frame before the first drawing, if it has not yet; says whether it did. At the
    /// stage's size the driver's filling a fresh texture costs more than drawing a screen into it.
    bool takePixelsAhead();

protected:
    void construct() override;
    void onDispose() override;

private:
    struct Later {};

public:
    RenderTexture(Point size, Point nativeSize, Later);

private:
    void takePixels();

    unsigned _framebuffer = 0;
    bool _later = false;
};

}  // namespace trx
