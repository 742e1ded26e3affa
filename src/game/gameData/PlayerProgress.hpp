#pragma once

namespace trx {

class UserData;

/// The start-up of everything that the player has earned: registers the user record in Game, settles the free starter
/// driver, loads the selection and counts the start. Open the stores first.
UserData& startPlayerProgress();

}  // namespace trx
