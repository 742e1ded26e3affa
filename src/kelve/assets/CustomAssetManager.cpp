#include "kelve/assets/CustomAssetManager.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"

namespace trx {

namespace {
constexpr std::string_view resampledPrefix = "FSR_";
}

Bitmap CustomAssetManager::getResampledBitmapData(Bitmap source, double fromScale, double toScale) {
    if (fromScale == toScale) return source;
    const double ratio = toScale / fromScale;
    return source.resized(toInt32(source.width() * ratio), toInt32(source.height() * ratio));
}

std::string CustomAssetManager::nameFor(std::string_view baseName) const {
    if (!baseName.starts_with(resampledPrefix)) return std::string(baseName);
    baseName.remove_prefix(resampledPrefix.size());
    const std::size_t scaleEnd = baseName.find('_');
    return std::string(scaleEnd == std::string_view::npos ? baseName : baseName.substr(scaleEnd + 1));
}

PictureDecoder::Conversion CustomAssetManager::conversionFor(std::string_view baseName) const {
    if (!baseName.starts_with(resampledPrefix)) return {};
    baseName.remove_prefix(resampledPrefix.size());
    const auto drawnFor = parseNumber(replaceAll(baseName.substr(0, baseName.find('_')), "p", "."));
    if (!drawnFor || !(*drawnFor > 0)) return {};
    return [from = *drawnFor, to = scaleFactor()](Bitmap source) {
        return getResampledBitmapData(std::move(source), from, to);
    };
}

}  // namespace trx
