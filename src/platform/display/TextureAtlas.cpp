/*
 * Turns a JSON description into named regions of one texture and finds them by name or prefix.
 * Descriptions count in pixels and regions in points, so addRegions() converts before it hands
 * each frame to addRegion().
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/core/Errors.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace trx {

void TextureAtlas::addRegions(std::string_view description, std::string_view fileName) {
    // Builds the error without throwing it, so that each `throw` stays visible where it happens.
    const auto fail = [&](std::string_view reason) {
        return IOError(fmt::format("cannot read the atlas description {}: {}", fileName, reason));
    };
    const Rectangle whole{0, 0, _texture->nativeWidth(), _texture->nativeHeight()};
    const Matrix toPoints = Matrix::scaling(1 / _texture->scale(), 1 / _texture->scale());
    // Sizes such as 92 x 0.44 must come back as the whole points that layouts are measured in.
    const auto tidy = [](double points) { return std::round(points * 1024) / 1024; };
    try {
        const auto document = nlohmann::json::parse(description);
        for (const auto& [name, frame] : document.at("frames").items()) {
            const Rectangle pixels{frame.at("x"), frame.at("y"), frame.at("w"), frame.at("h")};
            if (pixels.width < 1 || pixels.height < 1) throw fail(name + " is less than a pixel in size");
            // The union grows beyond the picture if any side sticks out: in a picture 64 wide, x
            // 60 and width 8 reach 68.
            if (whole.united(pixels) != whole) throw fail(name + " lies outside the picture");
            const Rectangle points = toPoints.boundsOf(pixels);
            // Only the size is rounded, to 1/1024 point: 32.9999999 becomes 33. The corner stays
            // exact, to keep to its pixels.
            addRegion(name, {points.x, points.y, tidy(points.width), tidy(points.height)});
            if (const auto free = frame.find("free"); free != frame.end()) {
                _regions[name]->setFrameMargins({free->at("rim"), free->at("corners")});
            }
        }
    } catch (const nlohmann::json::exception& error) {
        // Bad syntax, absent keys and values of the wrong type all end here. Regions added before
        // the failing frame remain.
        throw fail(error.what());
    }
}

void TextureAtlas::addRegion(std::string name, const Rectangle& region) {
    // A name already present gets the new region.
    _regions[std::move(name)] = make<Texture>(*_texture, region);
}

Texture* TextureAtlas::getTexture(std::string_view name) const {
    const auto region = _regions.find(name);
    return region == _regions.end() ? nullptr : region->second.get();
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> textures;
    // Names with a common prefix are neighbours in the sorted map, so the walk stops at the first
    // other one. The order is by character: "a10" comes before "a2".
    for (auto region = _regions.lower_bound(prefix); region != _regions.end() && region->first.starts_with(prefix);
         ++region) {
        textures.push_back(region->second);
    }
    return textures;
}

}  // namespace trx
