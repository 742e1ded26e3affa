#pragma once

#include "platform/core/Object.hpp"

namespace trx {

/// Anything that can become unlocked: an achievement, an objective, or a condition of the game that they require.
class IUnlockable : public Object {
public:
    virtual bool unlocked() const = 0;
    /// How much of it is fulfilled; 1 is all.
    virtual double getUnlockedRatio() const = 0;
    /// Tests it anew. A deep check also tests what it depends on; a shallow one takes those as they last stood.
    virtual bool checkUnlocked(bool deepCheck = false) = 0;
};

}  // namespace trx
