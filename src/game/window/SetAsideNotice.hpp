#pragma once

#include <vector>

namespace trx {

struct SetAside;

/// Opens a notice above every screen of what of the save has been kept aside since the last one, if anything has: in
/// the player's language, each kind and place once, and where it is kept.
void tellWhatWasSetAside();

/// Opens the notice of `kept`, unless it is empty. It fits the stage: a place that would take more than two of its
/// lines is shortened in its middle, and the notice is laid wider, or else scrolls, where it is too tall.
void tellWhatWasSetAside(std::vector<SetAside> kept);

}  // namespace trx
