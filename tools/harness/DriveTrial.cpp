/*
 * Drives a vehicle along a track with no player and measures the trip. run looks up the vehicle
 * and the track, throws ArgumentError for an unknown one, builds the vehicle on a VehicleBench and
 * lets settle bring it to rest. Then it steps frame by frame, adding to one Result, until a head
 * collision, a stuck vehicle or the last frame ends the trial.
 */
#include "harness/DriveTrial.hpp"

#include "game/gameSetup/Units.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "harness/VehicleBench.hpp"
#include "platform/core/Errors.hpp"
#include "platform/scene/PhysicsWorld.hpp"

#include <fmt/core.h>

#include <bit>

namespace trx {

namespace {

constexpr int seatingFrames = 60;  // the tables place the driver a little off his seat
constexpr int stuckFrames = 600;
constexpr double leastProgress = 1;
constexpr double beforeTheCan = 100;

// Gives 0 if the rig has neither of the two joints.
double driverJointError(const VehicleRig& rig) {
    double largest = 0;
    for (const auto& [joint, record] : rig.joints()) {
        if (record->objectID == "BODY_2_VEHICLE_WJ" || record->objectID == "HEAD_2_BODY_PJ") {
            largest = std::max(largest, joint->error());
        }
    }
    return largest;
}

std::shared_ptr<const QuarterCosineTerrainSettings> trackOf(const std::string& trackID) {
    // Null stands for flat ground, which has no cans: run then puts the first can at infinity and
    // records no fuel for it.
    if (trackID == DriveTrial::flat) return nullptr;
    const LevelSettings* level = LevelPresets::getLevelSettings(trackID);
    if (!level) throw ArgumentError(fmt::format("\"{}\" is not a track", trackID));
    return level->terrainSettings();
}

void settle(VehicleBench& bench, DriveTrial::Result& result) {
    const Vehicle& vehicle = bench.vehicle();
    bench.step(seatingFrames);
    // The seating frames count towards restFrames but are left out of the joint error, which the
    // misplaced driver could otherwise raise.
    for (int frame = seatingFrames; frame < DriveTrial::restFrames; ++frame) {
        bench.step();
        result.jointError = std::max(result.jointError, driverJointError(*vehicle.rig()));
    }
    for (const VehiclePartWithShapes* part : vehicle.rig()->parts()) result.mass += part->body()->mass();
    result.rideHeight = bench.ground().yAt(vehicle.objectPosition().x) - vehicle.objectPosition().y;
}

/// Folds the exact bits of every part's place and rotation into the digest.
void record(const VehicleRig& rig, std::uint64_t& digest) {
    constexpr std::uint64_t prime = 0x100000001b3;
    for (const VehiclePartWithShapes* part : rig.parts()) {
        const physics::Body& body = *part->body();
        for (const double value : {body.position().x, body.position().y, body.rotation()}) {
            // Multiplying after each xor makes the order count, and using the bits sets even 0.0
            // and -0.0 apart.
            digest = (digest ^ std::bit_cast<std::uint64_t>(value)) * prime;
        }
    }
}

/// Burns a frame's fuel as a run does, and puts it back.
double fuelOfOneFrame(VehicleBench& bench) {
    FuelTank& tank = bench.vehicle().fuelTank();
    bench.vehicle().consumeFuel(bench.world().timeStep);
    // This is one frame's use only if the tank was full before, hence the refill below. The sum in
    // run can therefore exceed a tankful.
    const double burnt = tank.maxVolume() - tank.fuel();
    tank.fillUp();
    return burnt;
}

}  // namespace

DriveTrial::Result DriveTrial::run() const {
    const auto definition = VehicleDefinitionBank::getInstance().getExistingVehicleDef(vehicleID);
    if (!definition) throw ArgumentError(fmt::format("\"{}\" is not a vehicle", vehicleID));
    const auto track = trackOf(trackID);
    const auto upgrades = upgraded ? VehicleBench::everyUpgrade(vehicleID) : nullptr;
    const double firstCan = track && !track->tGen_gasPositions.empty() ? track->tGen_gasPositions.front() : INFINITY;

    Result result;
    VehicleBench bench(track, fps);
    Vehicle& vehicle = bench.vehicle();
    bench.build(definition, upgrades.get());
    // Connected before settle, so a head collision while settling already ends the trial and the
    // loop below runs no frame.
    vehicle.onHeadCollision_Sig.add(&bench, [&] { result.end = End::Crash; });
    settle(bench, result);

    const double startX = vehicle.objectPosition().x;
    double fuel = 0, progressX = startX;
    int progressFrame = 0;
    while (result.end == End::Time && result.frames < frames) {
        bench.hold(driver == Driver::Careful ? bench.ground().carefulPedal(vehicle) : Vehicle::CTRL_STATE_DRIVE_FRONT);
        bench.step();
        ++result.frames;
        fuel += fuelOfOneFrame(bench);
        record(*vehicle.rig(), result.trajectory);

        const double x = vehicle.objectPosition().x;
        result.metres = std::max(result.metres, (x - startX) / unitsPerMetre);
        result.jointError = std::max(result.jointError, driverJointError(*vehicle.rig()));
        if (result.frames == 60) result.speed60 = vehicle.objectVelocity().x;
        if (result.frames == 300) result.speed300 = vehicle.objectVelocity().x;
        // With the first can at 5000, the fuel is noted at the first frame that has x at 4900 or
        // more.
        if (!result.fuelAtFirstCan && x >= firstCan - beforeTheCan) result.fuelAtFirstCan = fuel;
        // progressX moves only after a gain of more than 1 unit, so slow creeping adds up. If the
        // last such gain came at frame 200, the vehicle counts as stuck at frame 800.
        if (x > progressX + leastProgress) {
            progressX = x;
            progressFrame = result.frames;
        } else if (result.end == End::Time && result.frames - progressFrame >= stuckFrames) {
            // The test for End::Time above keeps a crash in this same frame from being
            // overwritten.
            result.end = End::Stuck;
        }
    }
    return result;
}

}  // namespace trx
