/*
 * Fills a table of wind force with eleven gusts of random length, strength and place, all drawn
 * from the seed; calculateWindForce() then only reads it.
 */
#include "game/objects/terrain/grass/Wind.hpp"

#include "kelve/utils/FastRandom.hpp"
#include "platform/core/Numbers.hpp"

#include <cmath>

namespace trx {

Wind::Wind(std::uint32_t seed, double maxWindBlowAmplitude) {
    constexpr int gusts = 11;

    FastRandom random(seed);
    for (int gust = 0; gust < gusts; ++gust) {
        const int length = toInt32(random.nextRand() * (maxWindBlowLength - minWindBlowLength)) + minWindBlowLength;
        const double amplitude = random.nextRand() * maxWindBlowAmplitude;
        const int start = toInt32(random.nextRand() * (windCourseLength - length));

        // At pi the cosine is -1, so each gust starts from no force and swells to its full
        // amplitude halfway.
        double phase = pi;
        for (int i = start; i < start + length; ++i, phase += 2 * pi / length) {
            const double force = (std::cos(phase) + 1) / 2 * amplitude;
            // Overlapping gusts blend instead of adding up: 0.5 over 0.5 gives 0.75, so amplitudes
            // up to 1 never push the sum past 1.
            windCourse[i] = force + (1 - force) * windCourse[i];
        }
    }
}

}  // namespace trx
