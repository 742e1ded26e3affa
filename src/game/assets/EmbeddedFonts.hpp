#pragma once

#include <array>

namespace trx {

/// The font files that ship with the game, within the application folder. A later file supplies the letters that an
/// earlier one lacks.
struct EmbeddedFonts {
    static constexpr std::array PoetsenOneClass{"fonts/poetsen-one-latin-400-normal.woff",
                                                "fonts/poetsen-one-latin-ext-400-normal.woff"};
    /// The titling face and the playful one. No style in use shows either.
    static constexpr std::array OrbitronLightClass{"fonts/DejaVuSans-Bold.ttf"};
    static constexpr std::array WalibiHollandClass{"fonts/DejaVuSans-Bold.ttf"};
};

}  // namespace trx
