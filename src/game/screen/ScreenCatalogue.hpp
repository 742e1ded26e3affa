#pragma once

namespace trx {

class ScreenManager;
class TransitionManager;

/// The flip and cube presets, and which change of screen plays which.
void registerTransitions(TransitionManager& transitions);

/// Every screen under its id. The persistent ones are built now.
void registerScreens(ScreenManager& screens);

}  // namespace trx
