/*
 * Checks the active objectives of several stacks and hands each stack over from one objective to
 * the next. A slot's checkReady flag carries that handover: checkObjectives clears it,
 * onNewDisplayReady then moves the stack on, and onNewObjectiveReady sets it again. Stacks and
 * display holder may arrive in either order, because setObjectiveStack and getDisplayObject both
 * link them.
 */
#include "kelve/unlockables/objectives/ObjectiveManager.hpp"

#include "kelve/display/objectives/ObjectiveDisplayAnimator.hpp"
#include "kelve/unlockables/objectives/ObjectiveStack.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double displayX[ObjectiveManager::NUM_OF_STACKS] = {43, 255, 467};

bool isSlot(int index) {
    return index >= 0 && index < ObjectiveManager::NUM_OF_STACKS;
}

}  // namespace

ObjectiveManager::Slot* ObjectiveManager::filledSlot(int index) {
    // The range test comes first, so an index such as -1 or 3 never reaches the array.
    return isSlot(index) && _slots[index].stack ? &_slots[index] : nullptr;
}

bool ObjectiveManager::setObjectiveStack(int index, Ref<ObjectiveStack> stack) {
    if (!isSlot(index)) return false;
    _slots[index] = {.stack = std::move(stack), .checkReady = true};
    if (_objectivesDisplay) linkToHolder(index);
    _initialized = std::ranges::all_of(_slots, &Slot::checkReady);
    return true;
}

bool ObjectiveManager::linkStackToDisplay(int index, IObjectiveDisplay* display) {
    const Slot* slot = filledSlot(index);
    if (!slot) return false;
    slot->stack->setObjectiveDisplay(display);
    slot->stack->updateDisplay();
    return true;
}

void ObjectiveManager::linkToHolder(int index) {
    // A slot still resting from an earlier holder is checked again once it is linked to the new
    // one.
    if (linkStackToDisplay(index, _objectivesDisplay->getActiveDisplay(index))) _slots[index].checkReady = true;
}

void ObjectiveManager::clearStacks() {
    // The slot is emptied before its stack is disposed, so code that runs during the disposal
    // finds no stack there.
    for (Slot& slot : _slots) std::exchange(slot, {}).stack.disposeAndReset();
}

ObjectiveDisplayAnimator& ObjectiveManager::getDisplayObject() {
    _objectivesDisplay = make<ObjectiveDisplayAnimator>(NUM_OF_STACKS);
    _objectivesDisplay->onNewDisplayReady_Sig.add(this, &ObjectiveManager::onNewDisplayReady);
    _objectivesDisplay->onNextAnimationReady_Sig.add(this, &ObjectiveManager::onNewObjectiveReady);
    for (int index = 0; index < NUM_OF_STACKS; ++index) {
        _objectivesDisplay->setDisplayPosition(index, displayX[index], 0);
        linkToHolder(index);
    }
    return *_objectivesDisplay;
}

void ObjectiveManager::releaseDisplayObject() {
    // The stacks keep plain pointers to their views, so these are cleared before the holder goes.
    // Otherwise a later updateDisplay could reach a view that has ended.
    for (const Slot& slot : _slots) {
        if (slot.stack) slot.stack->setObjectiveDisplay(nullptr);
    }
    _objectivesDisplay.disposeAndReset();
}

int ObjectiveManager::checkObjectives() {
    int completed = 0;
    for (Slot& slot : _slots) {
        ObjectiveStack* stack = slot.stack;
        if (!stack || !slot.checkReady) continue;
        const bool complete = stack->checkActiveObjective();
        // The view is refreshed even on completion, so it gets the final percentage before the
        // stack moves on.
        stack->updateDisplay();
        if (!complete) continue;
        ++completed;
        // Only a holder's signals can end the rest, so without a holder the slot stays in the
        // checks and a finished objective that still passes is counted at each call.
        if (_objectivesDisplay) slot.checkReady = false;
    }
    return completed;
}

bool ObjectiveManager::allObjectivesCompleted() const {
    // Resting slots count too: one that waits for its animation may have more objectives to come.
    return _initialized &&
           std::ranges::all_of(_slots, [](const Slot& slot) { return !slot.stack || slot.stack->completed(); });
}

void ObjectiveManager::onNewDisplayReady(IObjectiveDisplay* newDisplay, int index) {
    const Slot* slot = filledSlot(index);
    if (!slot) return;
    // The stack moves on before it is linked, so the new view receives the next objective and not
    // the finished one. If none is left, linking makes the view show that there is no objective.
    slot->stack->moveToNextObjective();
    linkStackToDisplay(index, newDisplay);
}

void ObjectiveManager::onNewObjectiveReady(int index) {
    Slot* slot = filledSlot(index);
    // A stack that has run out stays at rest, as it has nothing to check.
    if (slot && slot->stack->activeObjective()) slot->checkReady = true;
}

}  // namespace trx
