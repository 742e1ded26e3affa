#pragma once

namespace trx {

/// The particle quality, as saved among the graphics settings.
struct ParticleSettings {
    static constexpr const char* PARTICLES_SETTING_PROP = "partSett";
    static constexpr const char* SHOW_OPPONENT_SMOKE_PROP = "partOppSmoke";

    static constexpr int PARTICLES_OFF = 0;
    static constexpr int PARTICLES_MEDIUM = 2;
    static constexpr int PARTICLES_HIGH = 4;
};

}  // namespace trx
