#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class DisplayObject;
class Renderer;

/// Changes how a display object is drawn. See ColorMatrixFilter, and OffscreenFilter for those that work on a picture
/// of the object with shader programs of their own, such as BlurFilter.
class Filter : public Object {
public:
    /// Takes the place of `object.render(renderer)`.
    virtual void render(DisplayObject& object, Renderer& renderer) = 0;
};

}  // namespace trx
