#pragma once

namespace trx {

/// What a fully upgraded engine adds.
struct EngineUgradeStats {
    double _topSpeedBonus = 0;
    double _accelerationBonus = 0;
};

/// What a fully upgraded suspension adds.
struct SuspensionUgradeStats {
    constexpr SuspensionUgradeStats(int lineJoinFrequency = 0, int distanceJoinFrequency = 0,
                                    double gravityBonusOnGround = 0, double suspensionPower = 0,
                                    double suspensionPowerDown = 0)
        : _lineJoinFrequency(lineJoinFrequency),
          _distanceJoinFrequency(distanceJoinFrequency),
          _gravityBonusOnGround(gravityBonusOnGround),
          _suspensionPower(suspensionPower),
          _suspensionPowerDown(suspensionPowerDown > 0 ? suspensionPowerDown : 0.05) {}

    int _lineJoinFrequency;
    int _distanceJoinFrequency;
    double _gravityBonusOnGround;
    double _suspensionPower;
    double _suspensionPowerDown;
};

/// What all five kinds add once their every level is bought.
struct UpgradeMaxima {
    EngineUgradeStats engine;
    double tireFriction = 0;
    double tankVolume = 0;
    double airRotation = 0;
    SuspensionUgradeStats suspension;
};

/// A number of levels for each kind.
struct UpgradeLevels {
    int engine = 0;
    int tireFriction = 0;
    int tankVolume = 0;
    int airRotation = 0;
    int suspension = 0;
};

}  // namespace trx
