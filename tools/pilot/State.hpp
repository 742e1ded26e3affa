#pragma once

namespace trx {

class Harness;
class Value;

/// Where the game stands, as a map for the script command `state`.
Value stateOf(const Harness& game);

}  // namespace trx
