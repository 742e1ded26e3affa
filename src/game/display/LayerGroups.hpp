#pragma once

namespace trx {

/// The draw-order groups of scene objects, back to front.
struct LayerGroups {
    static constexpr int PARALLAX_BACKGROUND = 0;
    static constexpr int BACKGROUND_PARTICLES = 1;
    /// The first of three: a vehicle's part adds its graphic layer, 0 to 2.
    static constexpr int VEHICLE = 2;
    static constexpr int MIDDLEGROUND_PARTICLES = 5;
    static constexpr int TERRAIN = 6;
    static constexpr int GROUND = 7;
    static constexpr int GRASS_MOVING = 8;
    static constexpr int GRASS = 9;
    static constexpr int FOREGROUND_PARTICLES = 10;
    static constexpr int COLLECTIBLES_DOWN = 11;
    static constexpr int COLLECTIBLES_UP = 12;
};

}  // namespace trx
