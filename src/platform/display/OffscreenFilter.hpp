#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/display/Filter.hpp"

namespace trx {

class RenderTexture;
class ShaderProgram;

/// A filter that draws its object into a texture and works on that picture.
class OffscreenFilter : public Filter {
public:
    /// The picture's sharpness, relative to the screen's.
    double resolution() const { return _resolution; }
    void setResolution(double resolution) { changeSetting(_resolution, resolution); }

    /// For one object whose content stands still: keeps the result until the object moves or a setting changes. The
    /// second texture that making it takes is kept while the result changes from frame to frame, and let go once it
    /// stands still.
    void setCached(bool cached) { _cached = cached; }
    /// Makes a cached filter's picture of `object` now, as the stage would show it where it stands, so that the frame
    /// that first draws it need not. Drawn elsewhere, it is made again there.
    void prepare(DisplayObject& object);

    void render(DisplayObject& object, Renderer& renderer) override;

protected:
    /// How far, in points, the result reaches beyond the object.
    virtual Point margin() const { return {}; }
    /// Works on the picture by calls of runPass().
    virtual void process(Renderer& renderer) = 0;
    /// Whether the object itself is drawn over the result.
    virtual bool keepsObject() const { return false; }

    /// Replaces the picture by what `program` makes of it. The program is a ShaderProgram::forPictures().
    void runPass(Renderer& renderer, ShaderProgram& program);
    const RenderTexture& picture() const { return *_picture; }
    /// What the picture covers, in points.
    const Rectangle& area() const { return _area; }
    void changeSetting(double& setting, double value);

private:
    /// In the renderer's plane; empty for nothing to draw.
    Rectangle areaOf(const DisplayObject& object, const Renderer& renderer) const;
    void update(DisplayObject& object, Renderer& renderer, const Rectangle& area);

    double _resolution = 1;
    bool _cached = false;
    Rectangle _area;  // what the picture covers; empty while it is out of date
    Ref<RenderTexture> _picture;
    Ref<RenderTexture> _spare;
    /// Whether the passes of the last update left the two textures the other way round. Each update starts from the
    /// same one, so that a picture that stays the same is drawn from the same texture, with the same fingerprint.
    bool _swapped = false;
};

}  // namespace trx
