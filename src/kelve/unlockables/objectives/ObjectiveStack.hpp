#pragma once

#include "platform/core/Object.hpp"

#include <vector>

namespace trx {

class IObjectiveDisplay;
class Objective;

/// Objectives that are played one after the other. It owns them.
class ObjectiveStack : public Object {
public:
    static constexpr const char* NO_OBJECTIVES_MSG = "All Objectives Completed";

    /// A stack that has run out starts again from its first objective.
    void addObjective(Ref<Objective> objective);
    const std::vector<Ref<Objective>>& stack() const { return _stack; }

    /// Null, and -1, while there is none.
    Objective* activeObjective() const;
    int activeObjectiveIndex() const { return _activeIndex; }
    /// Gives the new active objective.
    Objective* moveToNextObjective();
    /// Whether the active objective passes a deep check.
    bool checkActiveObjective();
    /// Of the active objective; 0 without one.
    int percentageUnlocked() const;
    /// An empty stack never is.
    bool completed() const { return !_stack.empty() && _activeIndex < 0; }

    IObjectiveDisplay* objectiveDisplay() const { return _objectiveDisplay; }
    void setObjectiveDisplay(IObjectiveDisplay* display);
    void updateDisplay();

    /// Whether the first objective follows the last.
    bool isCircular = false;

protected:
    void onDispose() override;

private:
    std::vector<Ref<Objective>> _stack;
    int _activeIndex = -1;
    IObjectiveDisplay* _objectiveDisplay = nullptr;
};

}  // namespace trx
