#pragma once

namespace trx {

/// World units in one of the metres that the player is shown.
inline constexpr double unitsPerMetre = 100;

}  // namespace trx
