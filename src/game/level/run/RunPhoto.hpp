#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class MTextField;
class RenderTexture;
class Sprite;

/// A picture of the scene as it stands, with the game's title and the distance written over it. It stays on the GPU:
/// reading it back would stall the frame, and most are never shared.
Ref<RenderTexture> takeRunPhoto(Sprite& scene, int meters);

/// The distance as a photo has it written. Its outline and shadow take a large size's frame some milliseconds to
/// paint, so a run that stands still writes it ahead: while that text is held, the photo finds its picture painted.
Ref<MTextField> writeRunPhotoDistance(int meters);

}  // namespace trx
