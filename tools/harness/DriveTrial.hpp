#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace trx {

/// One vehicle on one track, with a simple driver and endless fuel: how the feel of the game is measured.
struct DriveTrial {
    static constexpr const char* flat = "flat";
    /// Before the driver starts.
    static constexpr int restFrames = 180;

    enum class Driver {
        Careful,  ///< eases off when the nose rises, and levels the vehicle in the air
        Gas,
    };
    enum class End { Time, Crash, Stuck };

    struct Result {
        End end = End::Time;
        int frames = 0;     ///< of driving
        double metres = 0;  ///< the furthest from the start
        double mass = 0;
        double rideHeight = 0;  ///< of the chassis' origin, at rest
        std::optional<double> speed60;
        std::optional<double> speed300;
        double jointError = 0;                 ///< the largest at seat and neck, once the driver has been seated
        std::optional<double> fuelAtFirstCan;  ///< burnt until just before it
        std::uint64_t trajectory = 0;          ///< a digest of every part's place and rotation, frame by frame
    };

    /// Throws an ArgumentError for an unknown vehicle or track.
    Result run() const;

    std::string vehicleID;
    std::string trackID = flat;
    Driver driver = Driver::Careful;
    bool upgraded = false;  ///< with every level of every upgrade
    int frames = 7200;
    int fps = 60;
};

}  // namespace trx
