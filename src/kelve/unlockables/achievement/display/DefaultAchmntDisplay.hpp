#pragma once

#include "kelve/display/rollOver/RollOverSource.hpp"
#include "kelve/unlockables/achievement/display/IAchievementDisplay.hpp"

#include <functional>

namespace trx {

/// An achievement's marker: a green disc once it is unlocked, a red one before.
class DefaultAchmntDisplay : public RollOverSource, public IAchievementDisplay {
public:
    /// Makes the shared panel, a DefaultAchmntRollOver unless this is changed before its first use.
    static std::function<Ref<Object>()>& defaultAchRollOverClass();
    static Object* rollOverSharedInstance();

    void setAchievement(Ref<Achievement> achievement) override;
    /// Until the next hover, which takes the shared panel. Throws an ArgumentError for anything but a display object
    /// that is an IAchievementDisplay.
    void setPopUp(Object* popUp);

protected:
    void construct() override;
    virtual void initialize() {}
    DisplayObject* prepareRollOver() override;

    Ref<Achievement> _achievement;
    Ref<DisplayObject> _popUp;
};

}  // namespace trx
