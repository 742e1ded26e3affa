#pragma once

#include "kelve/window/GridWindow.hpp"

#include <functional>

namespace trx {

class Achievement;

/// Lists achievements, a marker each.
class DefaultAchmntWindow : public GridWindow {
public:
    using DisplayClass = std::function<Ref<Object>()>;

    /// Makes a DefaultAchmntDisplay, unless it is changed.
    static DisplayClass& defaultAchDisplayClass();

    explicit DefaultAchmntWindow(std::vector<Ref<Achievement>> achievements = {})
        : GridWindow("Achievements"), _achievements(std::move(achievements)) {}

    /// Throws an ArgumentError unless the class makes display objects that are IAchievementDisplays.
    void displayAchievements(const std::vector<Ref<Achievement>>& achievements, const DisplayClass& displayClass);

protected:
    void initialize() override;

private:
    std::vector<Ref<Achievement>> _achievements;
};

}  // namespace trx
