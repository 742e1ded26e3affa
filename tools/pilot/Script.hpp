#pragma once

#include <string_view>

namespace trx {

class Harness;

/// Plays one line of a script. Blank lines and those that begin with "#" do nothing.
void playScriptLine(Harness& game, std::string_view line);

}  // namespace trx
