#pragma once

#include "game/display/ui/listSpinner/ListBreak.hpp"

namespace trx {

/// The vehicle carousel's spacer.
struct VehicleListBreak : ListBreak {
    std::string vehicleID = LIST_BREAK_ID;
};

}  // namespace trx
