/*
 * Declares the function that hands back the tour's stops as a vector.
 */
#pragma once

#include "pilot/TourStop.hpp"

namespace trx {

std::vector<TourStop> tourStops();

}  // namespace trx
