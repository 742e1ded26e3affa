#pragma once

#include "game/objects/terrain/generation/SectionDescriptor.hpp"

namespace trx {

class QuarterCosineTerrainSettings;

/// A best distance that deserves a sign.
struct SignDef {
    enum Type { TYPE_DRIVER, TYPE_VEHICLE };

    std::string _id;
    Type _type = TYPE_DRIVER;
    double _distance = 0;
};

/// Places coins, fuel cans and record signs into each new recipe, and knows how far it is to the next can.
class QuarterCosineObjectGen {
public:
    /// Records count from `recordOrigin`, where runs start, so a record's sign stands that far ahead of its distance.
    QuarterCosineObjectGen(std::shared_ptr<const QuarterCosineTerrainSettings> settings, std::vector<SignDef> signs,
                           double recordOrigin = 0);

    /// Takes each recipe once, in order. Returns the number of objects placed.
    int basicObjectGen(SectionDescriptor& section);

    /// World units to the next can. One that has been passed or picked up no longer counts, even when driving back.
    int getNextGassPositionX(int vehiclePosition);
    void _gasPickup(const SectionObjectDefinition& gas) { getNextGassPositionX(gas.x); }

private:
    void queueCoinBatch(const SectionDescriptor& section);
    void placeWaitingCoins(SectionDescriptor& section);
    void placeFuelCan(SectionDescriptor& section);
    void placeSigns(SectionDescriptor& section);

    std::shared_ptr<const QuarterCosineTerrainSettings> _settings;

    int _nextBatchX;
    std::vector<int> _waitingCoins;

    int _nextCanX;
    int _lastCanGap;
    std::size_t _placedCans = 0;
    int _locatedCanX = 0;

    std::vector<SignDef> _signs;  // nearest first
    double _recordOrigin;
    std::size_t _passedSigns = 0;
};

}  // namespace trx
