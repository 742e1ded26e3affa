#pragma once

#include <string>
#include <vector>

namespace trx {

/// The sound files that ship with the game. They are known to be there, so they are loaded without being probed.
struct EmbeddedSoundAssets {
    /// Within the application folder; each file is named as its sound.
    static std::vector<std::string> locations();
};

}  // namespace trx
