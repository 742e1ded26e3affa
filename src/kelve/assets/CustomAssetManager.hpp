#pragma once

#include "platform/assets/AssetManager.hpp"

namespace trx {

/// Lets one picture serve every scale factor: a file `FSR_0p66_panel` is drawn for the factor 0.66, is resampled to
/// the factor in use, and is kept as "panel".
class CustomAssetManager : public AssetManager {
public:
    using AssetManager::AssetManager;

    static Bitmap getResampledBitmapData(Bitmap source, double fromScale, double toScale);

protected:
    std::string nameFor(std::string_view baseName) const override;
    double resampleRatioFor(std::string_view baseName) const override;
};

}  // namespace trx
