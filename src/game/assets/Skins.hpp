#pragma once

namespace trx {

/// Registers the nine-slice skins "basic", "dark", "screwedGold" and "screwed", once the assets are loaded.
void registerSkins();

}  // namespace trx
