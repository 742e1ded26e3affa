#include "platform/display/CommonDrawStates.hpp"

#include "platform/display/BlurFilter.hpp"

#include <algorithm>

namespace trx {

namespace {

enum class Shading { Solid, Picture, Tinted, Recolored, Blur };

enum class Sampled {
    Nothing,
    Picture,  ///< a single picture, whose sides are no powers of two
    Atlas,    ///< an atlas, whose sides are
    Tile,     ///< a repeating ground or surface
    Stage,    ///< a picture of the stage, or in proportion to it
};

struct Entry {
    Shading shading;
    BlendMode blend;
    bool intoTexture;
    Sampled sampled;
};

constexpr bool window = false;
constexpr bool texture = true;
using enum BlendMode;

// clang-format off
// First those that the title's first frame does not draw, which a screen change would otherwise wait for: the title
// drawn into the first change's picture, the pickers' cards, a run and its pause; then the title's own. At 1024x768 a
// picture of the stage has a side of a power of two, elsewhere none.
constexpr Entry entries[] = {
    {Shading::Picture, Normal, texture, Sampled::Picture},
    {Shading::Picture, None, texture, Sampled::Picture},
    {Shading::Picture, Normal, texture, Sampled::Stage},
    {Shading::Picture, None, texture, Sampled::Stage},
    {Shading::Picture, None, texture, Sampled::Tile},
    {Shading::Picture, Normal, texture, Sampled::Tile},
    {Shading::Recolored, Normal, texture, Sampled::Picture},
    {Shading::Blur, None, texture, Sampled::Stage},
    {Shading::Tinted, Normal, texture, Sampled::Picture},
    {Shading::Tinted, Normal, texture, Sampled::Atlas},
    {Shading::Picture, Normal, texture, Sampled::Atlas},
    {Shading::Tinted, Normal, window, Sampled::Atlas},
    {Shading::Picture, Normal, window, Sampled::Atlas},
    {Shading::Solid, Normal, window, Sampled::Nothing},
    {Shading::Picture, Normal, window, Sampled::Stage},
    {Shading::Tinted, Normal, window, Sampled::Stage},
    {Shading::Picture, Normal, window, Sampled::Picture},
    {Shading::Solid, None, window, Sampled::Nothing},
    {Shading::Tinted, Normal, window, Sampled::Picture},
    {Shading::Picture, None, window, Sampled::Stage},
    {Shading::Picture, None, window, Sampled::Picture},
    {Shading::Picture, None, window, Sampled::Tile},
    {Shading::Picture, Normal, window, Sampled::Tile},
    {Shading::Recolored, Normal, window, Sampled::Picture},
};
// clang-format on

const ShaderProgram& programOf(QuadBatch& batch, Shading shading) {
    switch (shading) {
        case Shading::Solid: return batch.program(QuadBatch::Shading::Solid, false);
        case Shading::Picture: return batch.program(QuadBatch::Shading::Picture, false);
        case Shading::Tinted: return batch.program(QuadBatch::Shading::Tinted, false);
        case Shading::Recolored: return batch.program(QuadBatch::Shading::Tinted, true);
        case Shading::Blur: break;
    }
    return BlurFilter::prepareProgram();
}

std::optional<TextureShape> shapeOf(Sampled sampled, PixelSize stage) {
    switch (sampled) {
        case Sampled::Nothing: return std::nullopt;
        case Sampled::Picture: return TextureShape{};
        case Sampled::Atlas: return TextureShape{true, true, false};
        case Sampled::Tile: return TextureShape{true, true, true};
        case Sampled::Stage: break;
    }
    return TextureShape::of(stage.width, stage.height, false);
}

}  // namespace

std::vector<DrawState> commonDrawStates(QuadBatch& batch, PixelSize stagePixels) {
    std::vector<DrawState> states;
    for (const Entry& entry : entries) {
        const DrawState state{&programOf(batch, entry.shading), entry.blend, entry.intoTexture,
                              shapeOf(entry.sampled, stagePixels)};
        if (std::ranges::find(states, state) == states.end()) states.push_back(state);
    }
    return states;
}

}  // namespace trx
