/*
 * Lets code hand an achievement to a view without knowing the view's class.
 */
#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class Achievement;

class IAchievementDisplay {
public:
    virtual void setAchievement(Ref<Achievement> achievement) = 0;

protected:
    ~IAchievementDisplay() = default;
};

}  // namespace trx
