#pragma once

#include <string>

namespace trx {

enum class SectionObjectID {
    UNSPECIFIED = 0,
    COIN_COLLECTIBLE = 10,
    FUEL_COLLECTIBLE = 11,
    RECORD_DRIVER = 12,
    RECORD_VEHICLE = 13,
};

/// One coin, fuel can or record sign of a section's recipe.
struct SectionObjectDefinition {
    struct Record {
        std::string id;     ///< of the driver or the vehicle
        double record = 0;  ///< world units
    };

    SectionObjectID objectID = SectionObjectID::UNSPECIFIED;
    int x = 0;  ///< a pick-up's centre; for a sign, the point of the ground under it
    int y = 0;
    int extraInt = 0;        ///< a coin's value
    double extraNumber = 0;  ///< the fuel in a can
    double extraString = 0;  ///< spare: no kind uses it
    Record data;             ///< what a sign shows
};

}  // namespace trx
