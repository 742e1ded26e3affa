/*
 * Reads the scale a picture was drawn for out of its file name, and gives the base manager the
 * name to keep it under and the ratio to resample it by. Names without the prefix pass unchanged,
 * with a ratio of 1.
 */
#include "kelve/assets/CustomAssetManager.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"

namespace trx {

namespace {
constexpr std::string_view resampledPrefix = "FSR_";
}

Bitmap CustomAssetManager::getResampledBitmapData(Bitmap source, double fromScale, double toScale) {
    return Bitmap::scaled(std::move(source), toScale / fromScale);
}

std::string CustomAssetManager::nameFor(std::string_view baseName) const {
    if (!baseName.starts_with(resampledPrefix)) return std::string(baseName);
    baseName.remove_prefix(resampledPrefix.size());
    // Only the first underscore ends the scale: "FSR_0p66_big_panel" is kept as "big_panel".
    const std::size_t scaleEnd = baseName.find('_');
    return std::string(scaleEnd == std::string_view::npos ? baseName : baseName.substr(scaleEnd + 1));
}

double CustomAssetManager::resampleRatioFor(std::string_view baseName) const {
    if (!baseName.starts_with(resampledPrefix)) return 1;
    baseName.remove_prefix(resampledPrefix.size());
    // "0p66" is read as 0.66, so a factor of 1.32 gives a ratio of 2. A scale that is no number,
    // or not above 0, gives 1.
    const auto drawnFor = parseNumber(replaceAll(baseName.substr(0, baseName.find('_')), "p", "."));
    return drawnFor && *drawnFor > 0 ? scaleFactor() / *drawnFor : 1;
}

}  // namespace trx
