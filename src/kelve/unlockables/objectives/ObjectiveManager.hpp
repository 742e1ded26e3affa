#pragma once

#include "platform/core/Object.hpp"

#include <array>

namespace trx {

class IObjectiveDisplay;
class ObjectiveDisplayAnimator;
class ObjectiveStack;

/// Runs three stacks of objectives side by side. When an objective completes, its slot rests until the display holder
/// has reported a new display and then the end of its animation. Without a holder, nothing moves a stack on.
class ObjectiveManager : public Object {
public:
    static constexpr int NUM_OF_STACKS = 3;

    /// False for an index without a slot.
    bool setObjectiveStack(int index, Ref<ObjectiveStack> stack);
    /// False also for an empty slot.
    bool linkStackToDisplay(int index, IObjectiveDisplay* display);
    /// Disposes the stacks.
    void clearStacks();

    /// Makes a new holder and links the stacks to it.
    ObjectiveDisplayAnimator& getDisplayObject();
    void releaseDisplayObject();
    ObjectiveDisplayAnimator* objectivesDisplay() const { return _objectivesDisplay; }

    /// Gives the number of slots whose active objective it found complete.
    int checkObjectives();
    void doEnterFrameCheck() { checkObjectives(); }
    /// False until all three slots have been filled.
    bool allObjectivesCompleted() const;

    // The holder's two reports.

    void onNewDisplayReady(IObjectiveDisplay* newDisplay, int index);
    void onNewObjectiveReady(int index);

private:
    struct Slot {
        Ref<ObjectiveStack> stack;
        bool checkReady = false;
    };

    /// Null for an empty slot, and for an index without one.
    Slot* filledSlot(int index);
    void linkToHolder(int index);

    std::array<Slot, NUM_OF_STACKS> _slots;
    Ref<ObjectiveDisplayAnimator> _objectivesDisplay;
    bool _initialized = false;
};

}  // namespace trx
