#pragma once

namespace trx {

/// A milestone of a run.
struct RecordDef {
    int _positionY = 0;       ///< despite its name a distance along x, in world units from the spawn
    int _currrencyBonus = 0;  ///< coins
};

}  // namespace trx
