/*
 * Fills new sections with coins, fuel cans and record signs, using cursors that advance along x:
 * the next batch, the next can and the number of signs passed. Each is compared with the section's
 * x range, so sections must come in order; skipping one could leave the coin or can cursor behind
 * for good. Coins go through a waiting list, which lets a batch run on over several sections. The
 * distance query keeps a target of its own, apart from the placing cursor.
 */
#include "game/objects/terrain/generation/QuarterCosineObjectGen.hpp"

#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/generation/CoinGenerator.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr int firstCoinOffset = 47;
constexpr int coinColumnSpacing = 93;
constexpr int coinRowSpacing = 70;
constexpr int coinLift = 130;  // above the ground
constexpr std::size_t mostCoinsInOneRow = 8;

constexpr int canLift = 120;
constexpr double fuelPerCan = 50;

bool covers(const SectionDescriptor& section, int x) {
    return section.startX <= x && x <= section.endX;
}

}  // namespace

// Needs at least two can positions, because the last gap is the difference of the final two; with
// fewer, at() throws.
QuarterCosineObjectGen::QuarterCosineObjectGen(std::shared_ptr<const QuarterCosineTerrainSettings> settings,
                                               std::vector<SignDef> signs, double recordOrigin)
    : _settings(std::move(settings)), _signs(std::move(signs)), _recordOrigin(recordOrigin) {
    const auto& cans = _settings->tGen_gasPositions;
    // With a base size of 1000 and a first tile of 500, the first batch is due at x 800.
    _nextBatchX = toInt32(_settings->tGen_coinsBaseSize * 0.3 + _settings->tGen_firstTileWidth);
    _nextCanX = cans.at(0);
    _lastCanGap = cans.back() - cans.at(cans.size() - 2);
    std::ranges::stable_sort(_signs, {}, &SignDef::_distance);
}

int QuarterCosineObjectGen::basicObjectGen(SectionDescriptor& section) {
    const std::size_t before = section.additionalObjects.size();
    // Queued before placing, so that a batch can begin in the very section that reaches its x.
    if (covers(section, _nextBatchX)) queueCoinBatch(section);
    placeWaitingCoins(section);
    if (covers(section, _nextCanX)) placeFuelCan(section);
    placeSigns(section);
    return static_cast<int>(section.additionalObjects.size() - before);
}

int QuarterCosineObjectGen::getNextGassPositionX(int vehiclePosition) {
    if (_locatedCanX <= vehiclePosition) {
        // Cans lie further apart than the ground is built ahead, so the next one has not been placed yet.
        const auto& cans = _settings->tGen_gasPositions;
        if (_placedCans >= cans.size()) {
            // Beyond the list the target moves on by the repeated last gap, one gap per call.
            _locatedCanX += _lastCanGap;
        } else if (const auto next = std::upper_bound(cans.begin() + _placedCans, cans.end(), vehiclePosition);
                   next != cans.end()) {
            _locatedCanX = *next;
        }
    }
    return _locatedCanX - vehiclePosition;
}

void QuarterCosineObjectGen::queueCoinBatch(const SectionDescriptor& section) {
    const auto& settings = *_settings;
    _nextBatchX = toInt32(_nextBatchX + settings.tGen_coinsBaseSize);

    // The ramp is read at the section's start, not at the batch's own x. The cap below keeps the
    // value at the maximum however far the run goes.
    const double value =
        EaseFunction::normalizeEase(settings.tGen_coinsFunction, settings.tGen_coinsMin, settings.tGen_coinsMax,
                                    section.startX, settings.tGen_coinsDistance);
    const auto coins =
        CoinGenerator::_getCoins(toInt32(std::min(value, settings.tGen_coinsMax)), settings.tGen_minimumCoins, true);
    _waitingCoins.insert(_waitingCoins.end(), coins.begin(), coins.end());
}

/// Those that do not fit wait for the next section.
void QuarterCosineObjectGen::placeWaitingCoins(SectionDescriptor& section) {
    // Decided anew for each section: with ten coins waiting, the first two share a column at
    // offset 47, the second 70 units higher, and the next two stand at 140. Once eight or fewer
    // are left over, they go on in a single row.
    const int rows = _waitingCoins.size() > mostCoinsInOneRow ? 2 : 1;
    int placed = 0;
    for (; placed < std::ssize(_waitingCoins); ++placed) {
        const int x = section.startX + firstCoinOffset + coinColumnSpacing * (placed / rows);
        if (x >= section.endX) break;
        section.addPooledObjectDefinition({
            .objectID = SectionObjectID::COIN_COLLECTIBLE,
            .x = x,
            .y = toInt32(section.getYPos(x) - coinLift - coinRowSpacing * (placed % rows)),
            .extraInt = _waitingCoins[placed],
        });
    }
    _waitingCoins.erase(_waitingCoins.begin(), _waitingCoins.begin() + placed);
}

void QuarterCosineObjectGen::placeFuelCan(SectionDescriptor& section) {
    section.addPooledObjectDefinition({
        .objectID = SectionObjectID::FUEL_COLLECTIBLE,
        .x = _nextCanX,
        .y = toInt32(section.getYPos(_nextCanX) - canLift),
        .extraNumber = fuelPerCan,
    });
    const auto& cans = _settings->tGen_gasPositions;
    // Positions 1000, 2500 and 4500 leave a gap of 2000, so the fourth can stands at 6500.
    _nextCanX = ++_placedCans < cans.size() ? cans[_placedCans] : _nextCanX + _lastCanGap;
}

/// A driver's and a vehicle's record from the same run share one sign.
void QuarterCosineObjectGen::placeSigns(SectionDescriptor& section) {
    double lastX = section.startX;
    for (; _passedSigns < _signs.size() && _recordOrigin + _signs[_passedSigns]._distance < section.endX;
         ++_passedSigns) {
        const SignDef& sign = _signs[_passedSigns];
        const double x = _recordOrigin + sign._distance;
        // Signs behind the section's start, or at the x of the sign just placed, are counted as
        // passed but not shown. Of two at equal distance, the stable sort lets the one listed
        // first win.
        if (x <= lastX) continue;
        lastX = x;
        section.addPooledObjectDefinition({
            .objectID =
                sign._type == SignDef::TYPE_DRIVER ? SectionObjectID::RECORD_DRIVER : SectionObjectID::RECORD_VEHICLE,
            .x = toInt32(x),
            .y = toInt32(section.getYPos(x)),
            .data = {sign._id, sign._distance},
        });
    }
}

}  // namespace trx
