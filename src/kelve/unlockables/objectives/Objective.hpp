#pragma once

#include "kelve/unlockables/Goal.hpp"

namespace trx {

/// A goal that waits its turn in an ObjectiveStack.
class Objective : public Goal {
public:
    using Goal::Goal;
};

}  // namespace trx
