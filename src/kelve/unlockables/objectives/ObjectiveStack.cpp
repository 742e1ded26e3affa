/*
 * Walks through a list of objectives by index and keeps one attached view up to date with the
 * active one. The index is -1 whenever nothing is active, and activeObjective() turns that into
 * null for the other methods to test. The view is held by a plain pointer and is not owned.
 */
#include "kelve/unlockables/objectives/ObjectiveStack.hpp"

#include "kelve/unlockables/objectives/IObjectiveDisplay.hpp"
#include "kelve/unlockables/objectives/Objective.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

void ObjectiveStack::addObjective(Ref<Objective> objective) {
    _stack.push_back(std::move(objective));
    if (_activeIndex < 0) _activeIndex = 0;
}

Objective* ObjectiveStack::activeObjective() const {
    return _activeIndex < 0 ? nullptr : _stack[static_cast<std::size_t>(_activeIndex)].get();
}

Objective* ObjectiveStack::moveToNextObjective() {
    // With three objectives and index 2, the step gives 3, which becomes 0 in a circular stack and
    // -1 in any other. From -1 the step gives 0, so one more call starts a non-empty stack again.
    if (++_activeIndex >= std::ssize(_stack)) _activeIndex = isCircular && !_stack.empty() ? 0 : -1;
    return activeObjective();
}

bool ObjectiveStack::checkActiveObjective() {
    return activeObjective() && activeObjective()->checkUnlocked(true);
}

int ObjectiveStack::percentageUnlocked() const {
    // The ratio is scaled before it becomes an integer, so 0.25 gives 25 and not 0.
    return activeObjective() ? toInt32(activeObjective()->getUnlockedRatio() * 100) : 0;
}

void ObjectiveStack::setObjectiveDisplay(IObjectiveDisplay* display) {
    _objectiveDisplay = display;
    if (!display) return;
    if (!activeObjective()) return display->displayNoObjective();
    display->displayObjective(*activeObjective());
    updateDisplay();
}

void ObjectiveStack::updateDisplay() {
    if (!_objectiveDisplay) return Logger::log("neexistuje kelve.display !!! ObjectiveStack.updateDisplay()");
    if (activeObjective()) _objectiveDisplay->setPercentageUnlocked(percentageUnlocked());
}

void ObjectiveStack::onDispose() {
    for (Objective* objective : _stack) objective->dispose();
    _stack.clear();
    // Without this reset, activeObjective() would index into the emptied list.
    _activeIndex = -1;
    _objectiveDisplay = nullptr;
    Object::onDispose();
}

}  // namespace trx
