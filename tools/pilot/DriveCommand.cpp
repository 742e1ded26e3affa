/*
 * Turns the command line into one DriveTrial, runs it and prints its result as a single line of
 * JSON. The options are taken first, then the vehicle and the track, in that order.
 */
#include "harness/DriveTrial.hpp"
#include "pilot/Commands.hpp"
#include "platform/core/Singleton.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace trx {

namespace {

/// The value of an option that has few; the first is the default.
std::string choice(Arguments& arguments, std::string_view name, std::initializer_list<const char*> values) {
    const std::string value = arguments.option(name).value_or(*values.begin());
    if (std::ranges::count(values, value) == 0) throw ArgumentError(fmt::format("{} cannot be \"{}\"", name, value));
    return value;
}

const char* nameOf(DriveTrial::End end) {
    return end == DriveTrial::End::Crash ? "crash" : end == DriveTrial::End::Stuck ? "stuck" : "time";
}

void print(const DriveTrial::Result& result) {
    const std::pair<const char*, std::optional<double>> figures[] = {
        {"metres", result.metres},
        {"mass", result.mass},
        {"ride_height", result.rideHeight},
        {"speed_60", result.speed60},
        {"speed_300", result.speed300},
        {"joint_error", result.jointError},
        {"fuel_at_first_can", result.fuelAtFirstCan},
    };
    // A doubled brace prints as one, so a line begins like {"end":"crash","frames":412.
    fmt::print("{{\"end\":\"{}\",\"frames\":{}", nameOf(result.end), result.frames);
    for (const auto& [name, value] : figures) {
        // A figure without a value is left out rather than printed as null, so a reader of the
        // line must allow for missing keys.
        if (value) fmt::print(",\"{}\":{:.3f}", name, *value);
    }
    fmt::print("}}\n");
}

}  // namespace

int driveCommand(Arguments& arguments) {
    DriveTrial trial;
    if (choice(arguments, "--driver", {"careful", "gas"}) == "gas") trial.driver = DriveTrial::Driver::Gas;
    trial.upgraded = choice(arguments, "--upgrades", {"none", "max"}) == "max";
    // choice() lets only the three listed texts through, so stoi always gets a number.
    trial.fps = std::stoi(choice(arguments, "--fps", {"60", "40", "30"}));
    trial.frames = arguments.countOption("--frames", trial.frames);
    trial.vehicleID = arguments.word("a vehicle");
    trial.trackID = arguments.word("a track, or flat");
    // Comes before the run, so a misspelt option ends the command at once: word() steps over
    // "--frmes 90", and it is still in the list here.
    arguments.requireEnd();

    print(trial.run());
    endSingletons();
    return EXIT_SUCCESS;
}

}  // namespace trx
