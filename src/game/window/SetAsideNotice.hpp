#pragma once

#include "platform/storage/SetAside.hpp"

#include <string>
#include <vector>

namespace trx {

/// Tells, in the player's language, what of the save was kept aside and where: a paragraph for each kind and place,
/// the whole files first. Empty when nothing was.
std::string describeSetAside(const std::vector<SetAside>& setAside);

/// Opens a notice above every screen of what has been kept aside since the last one, if anything has.
void tellWhatWasSetAside();

}  // namespace trx
