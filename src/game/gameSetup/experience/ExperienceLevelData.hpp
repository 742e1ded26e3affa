#pragma once

namespace trx {

/// One driver level. It holds the experience totals from minXP() up to, but without, maxXP().
class ExperienceLevelData {
public:
    constexpr ExperienceLevelData(int level = 1, int minXP = 0, int maxXP = 0)
        : _minXP(minXP), _maxXP(maxXP), _level(level) {}

    constexpr int minXP() const { return _minXP; }
    constexpr int maxXP() const { return _maxXP; }
    constexpr int level() const { return _level; }
    constexpr int levelXPScope() const { return _maxXP - _minXP; }
    /// 0 at the level's start and 1 at its end, unclamped.
    constexpr double getCurrentProgress(double currentXP) const { return (currentXP - _minXP) / levelXPScope(); }

private:
    int _minXP;
    int _maxXP;
    int _level;
};

}  // namespace trx
