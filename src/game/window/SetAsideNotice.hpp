#pragma once

namespace trx {

/// Opens a notice above every screen of what of the save has been kept aside since the last one, if anything has: in
/// the player's language, each kind and place once, and where it is kept.
void tellWhatWasSetAside();

}  // namespace trx
