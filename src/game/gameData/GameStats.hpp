#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

/// The stars, which the engine's upgrades window deals in. They are not saved.
class GameStats : public Object {
public:
    static constexpr int DEF_STAR_AMOUNT = 10;

    int currency_Star() const { return _stars; }
    void setCurrency_Star(int stars) {
        _stars = stars;
        onCurrencyStarChange_Sig.dispatch(stars);
    }

    /// Sent at every write, changed or not.
    Signal<int> onCurrencyStarChange_Sig;

private:
    int _stars = DEF_STAR_AMOUNT;
};

}  // namespace trx
