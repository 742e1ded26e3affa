#pragma once

namespace trx {

/// Sets the device's rating prompt up, if it has one, and records the player's answers from then on.
void setUpRatingPrompt();

/// Lets the prompt show itself after a happy moment, once more than ten games have been played and unless the player
/// has switched it off. A failure costs only an analytics event.
void offerRatingPrompt();

}  // namespace trx
