#pragma once

#include "kelve/screen/Screen.hpp"

namespace trx {

class ScreenManager;
class TransitionManager;

/// The flip and cube presets, and which change of screen plays which.
void registerTransitions(TransitionManager& transitions);

/// The title and set-up screens, which live for the whole run.
struct PersistentScreens {
    Ref<Screen> mainScreen;
    Ref<Screen> singlePlayerSetupScreen;
};

/// Builds both screens, each with its whole interface.
PersistentScreens makePersistentScreens();

/// Every screen under its id.
void registerScreens(ScreenManager& screens, const PersistentScreens& persistent);

}  // namespace trx
