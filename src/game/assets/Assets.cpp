/*
 * Names what the game loads and leaves the loading to the AssetManager. The textures depend on the
 * scale factor, while the two sound methods ignore it and walk the name lists of SoundAssets.
 */
#include "game/assets/Assets.hpp"

#include "game/assets/EmbeddedSoundAssets.hpp"
#include "game/assets/SoundAssets.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

Assets::Assets() : AAssets(SoundAssets()) {}

void Assets::enqueueAssets(double scaleFactor) {
    AssetManager& manager = assetManager();
    // The folder for a factor of 1 is "1.0x", so that case is spelled out instead of being left to
    // toText.
    manager.enqueue("textureAtlas/" + (scaleFactor == 1 ? "1.0" : toText(scaleFactor)) + "x");
    manager.deferAtlas("cards");  // shown by the pickers only
    manager.deferAtlas("vehicleCards");
    manager.deferAtlas("rare");
    manager.deferAtlas("blasts");  // a crash's fireball, which runs ask for ahead
    manager.enqueue("singleTextures");
    // The repeat setting is switched on for "repeatTextures" alone and back off afterwards, so
    // that it does not carry over to whatever is enqueued next.
    manager.setTextureRepeat(true);
    manager.enqueue("repeatTextures");
    manager.setTextureRepeat(false);
}

void Assets::enqueueEmbeddedAssets(double) {
    for (const std::string& location : EmbeddedSoundAssets::locations()) assetManager().enqueue(location);
}

void Assets::enqueueExternalAssets(double) {
    const ASoundAssets& sounds = soundAssets();
    for (const auto* names : {&sounds.soundNames, &sounds.uiSoundNames, &sounds.musicNames}) {
        safeEnqueueExternalAssets(sounds.path, *names, sounds.fileExtension);
    }
}

}  // namespace trx
