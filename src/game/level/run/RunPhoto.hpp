#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class RenderTexture;
class Sprite;

/// A picture of the scene as it stands, with the game's title and the distance written over it. It stays on the GPU:
/// reading it back would stall the frame, and most are never shared.
Ref<RenderTexture> takeRunPhoto(Sprite& scene, int meters);

}  // namespace trx
