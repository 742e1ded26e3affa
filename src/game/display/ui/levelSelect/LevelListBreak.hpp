#pragma once

#include "game/display/ui/listSpinner/ListBreak.hpp"

namespace trx {

/// The track carousel's spacer.
struct LevelListBreak : ListBreak {
    std::string ID = LIST_BREAK_ID;
};

}  // namespace trx
