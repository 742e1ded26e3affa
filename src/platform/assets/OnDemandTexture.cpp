#include "platform/assets/OnDemandTexture.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

namespace trx {

namespace {

constexpr double fewestPixels = 200'000;
/// Those read last stay while they fit in this, so that the moves within one screen, such as the garage's pickers,
/// read nothing again: the garage's picture, a sky and a ground, and room for another sky.
constexpr double keptBytes = 24e6;

struct LoadedTextures {
    std::vector<Weak<OnDemandTexture>> all;
    std::vector<Weak<OnDemandTexture>> reading;  // some may have been taken since
    long previousForgetting = 0;                 // frame
};

/// Zero for a file that does not begin as a PNG does.
Point sizeOfPng(const std::string& path) {
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
    if (std::string_view(&header[1], 3) != "PNG" || std::string_view(&header[12], 4) != "IHDR") return {};
    const auto numberAt = [&](std::size_t start) {
        double number = 0;
        for (std::size_t i = start; i < start + 4; ++i) number = number * 256 + static_cast<unsigned char>(header[i]);
        return number;
    };
    return {numberAt(16), numberAt(20)};
}

}  // namespace

Ref<Texture> OnDemandTexture::ifLarge(PictureFile file, const TextureOptions& options) {
    const Point size = sizeOfPng(file.path);
    if (size.x * size.y < fewestPixels) return nullptr;
    const Point resampled{std::trunc(size.x * file.resampleRatio), std::trunc(size.y * file.resampleRatio)};
    return make<OnDemandTexture>(std::move(file), resampled, options);
}

OnDemandTexture::OnDemandTexture(PictureFile file, Point nativeSize, const TextureOptions& options)
    : Texture(nativeSize, nativeSize / options.scale, options.repeat), _file(std::move(file)) {}

void OnDemandTexture::forgetUses() {
    auto& loaded = singleton<LoadedTextures>();
    for (const Weak<OnDemandTexture>& texture : loaded.all) {
        if (texture) texture->_lastDrawnIn = texture->_lastAskedIn = 0;
    }
    for (const Weak<OnDemandTexture>& texture : loaded.reading) {
        if (texture && texture->_lastAskedIn < loaded.previousForgetting) texture->_reading.reset();
    }
    std::erase_if(loaded.reading, [](const Weak<OnDemandTexture>& texture) { return !texture || !texture->_reading; });
    loaded.previousForgetting = FrameLoop::getInstance().frameCount();
}

void OnDemandTexture::dropUnusedSince(long frame) {
    auto& loaded = singleton<LoadedTextures>();
    for (const Weak<OnDemandTexture>& texture : loaded.all) {
        if (texture && texture->lastUsedIn() < frame) texture->releasePixels();
    }
    std::erase_if(loaded.all, [](const Weak<OnDemandTexture>& texture) { return !texture || texture->handle() == 0; });
}

void OnDemandTexture::prepare() {
    _lastAskedIn = FrameLoop::getInstance().frameCount();
    if (disposed() || handle() != 0 || _unreadable || _reading) return;
    _reading = std::make_unique<PictureDecoder>(std::vector{_file});
    singleton<LoadedTextures>().reading.emplace_back(this);
}

void OnDemandTexture::putAway() {
    _reading.reset();
    _lastDrawnIn = _lastAskedIn = 0;
    releasePixels();
}

void OnDemandTexture::willBeDrawn() {
    _lastDrawnIn = FrameLoop::getInstance().frameCount();
    if (handle() != 0 || _unreadable) return;
    guarded([this] { load(); });
    _unreadable = handle() == 0;
}

void OnDemandTexture::load() {
    auto& loaded = singleton<LoadedTextures>().all;
    std::erase_if(loaded, [](const Weak<OnDemandTexture>& other) { return !other || other->handle() == 0; });
    std::ranges::sort(loaded, {}, [](const Weak<OnDemandTexture>& other) { return other->lastUsedIn(); });
    double bytes = pixelBytes();
    for (const Weak<OnDemandTexture>& other : loaded) bytes += other->pixelBytes();
    for (const Weak<OnDemandTexture>& other : loaded) {
        if (bytes <= keptBytes) break;
        if (other->lastUsedIn() + 1 >= _lastDrawnIn) continue;  // drawn or asked for in this frame or the last
        bytes -= other->pixelBytes();
        other->releasePixels();
    }
    std::erase_if(loaded, [](const Weak<OnDemandTexture>& other) { return other->handle() == 0; });
    const std::unique_ptr<PictureDecoder> reading = std::exchange(_reading, nullptr);
    holdPixels(reading ? reading->takeNext() : _file.read(), _file.path);
    loaded.emplace_back(this);
}

}  // namespace trx
