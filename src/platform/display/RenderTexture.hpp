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

    /// The size is in points.
    RenderTexture(double width, double height, double pixelsPerPoint);
    RenderTexture(Point size, Point nativeSize);

    void clear(Color color = 0, double alpha = 0);
    /// Draws `object` over what is there, as it would appear in a parent that lies at this texture's corner; it is
    /// drawn even if it is itself invisible. `matrix` applies after the object's own transform.
    void draw(DisplayObject& object, const Matrix& matrix = {}, double alpha = 1);
    Bitmap toBitmap();

    unsigned framebuffer() const { return _framebuffer; }

protected:
    void construct() override;
    void onDispose() override;

private:
    unsigned _framebuffer = 0;
};

}  // namespace trx
