#pragma once

#include <string>
#include <vector>

namespace trx {

/// The names of a game's sounds, by the group they play in, and where their files are.
struct ASoundAssets {
    /// In the application folder.
    std::string path = "sound/";
    std::string fileExtension = ".ogg";
    std::vector<std::string> soundNames;
    std::vector<std::string> uiSoundNames;
    std::vector<std::string> musicNames;
};

}  // namespace trx
