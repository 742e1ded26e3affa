/*
 * Turns the three name lists of SoundAssets into file paths, each made of the shared path, the
 * sound's name and the shared extension.
 */
#include "game/assets/EmbeddedSoundAssets.hpp"

#include "game/assets/SoundAssets.hpp"

namespace trx {

std::vector<std::string> EmbeddedSoundAssets::locations() {
    const SoundAssets sounds;
    std::vector<std::string> locations;
    for (const auto* names : {&sounds.soundNames, &sounds.uiSoundNames, &sounds.musicNames}) {
        for (const std::string& name : *names) locations.push_back(sounds.path + name + sounds.fileExtension);
    }
    return locations;
}

}  // namespace trx
