#pragma once

#include "platform/display/Sprite.hpp"

#include <algorithm>

namespace trx {

class IObjectiveDisplay;

/// Holds a slot for the display of each running objective. This game has no such displays, so the slots stay empty.
class ObjectiveDisplayAnimator : public Sprite {
public:
    explicit ObjectiveDisplayAnimator(int nOfObjectives = 3)
        : _displays(static_cast<std::size_t>(std::max(nOfObjectives, 0))) {}

    virtual void setDisplayPosition(int /*index*/, double /*x*/, double /*y*/) {}
    /// Null for an empty slot, and for an index without a slot.
    IObjectiveDisplay* getActiveDisplay(int index) const {
        const auto slot = static_cast<std::size_t>(index);
        return slot < _displays.size() ? _displays[slot] : nullptr;
    }

    /// Both carry the slot's index.
    Signal<IObjectiveDisplay*, int> onNewDisplayReady_Sig;
    Signal<int> onNextAnimationReady_Sig;

protected:
    void onDispose() override {
        _displays.clear();
        onNewDisplayReady_Sig.removeAll();
        onNextAnimationReady_Sig.removeAll();
        Sprite::onDispose();
    }

    std::vector<IObjectiveDisplay*> _displays;
};

}  // namespace trx
