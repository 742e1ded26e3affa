#pragma once

#include <array>
#include <cstdint>

namespace trx {

/// A seeded course of gusts that repeats along x.
class Wind {
public:
    static constexpr int windCourseLength = 2048;
    static constexpr int minWindBlowLength = 10;
    static constexpr int maxWindBlowLength = 300;

    Wind(std::uint32_t seed, double maxWindBlowAmplitude);

    /// Never negative. A falling phase moves the gusts to the right.
    double calculateWindForce(int xPosition, int phase) const {
        const std::uint32_t place = static_cast<std::uint32_t>(xPosition) + static_cast<std::uint32_t>(phase);
        return windCourse[place / 2 % windCourseLength];
    }

    /// An entry for every two world units.
    std::array<double, windCourseLength> windCourse{};
};

}  // namespace trx
