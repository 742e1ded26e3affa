/*
 * Combines the shared Goal template with the objective interface and keeps the template's
 * constructors.
 */
#pragma once

#include "kelve/unlockables/Goal.hpp"
#include "kelve/unlockables/objectives/IObjective.hpp"

namespace trx {

class Objective : public Goal<IObjective> {
public:
    using Goal::Goal;
};

}  // namespace trx
