#pragma once

#include "kelve/upgrades/NamedMembers.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

/// The stars, which the engine's upgrades window deals in. They are not saved.
class GameStats : public Object, public NamedMembers {
public:
    static constexpr int DEF_STAR_AMOUNT = 10;
    static constexpr const char* starsMember = "currency_Star";

    int currency_Star() const { return _stars; }
    void setCurrency_Star(int stars) {
        _stars = stars;
        onCurrencyStarChange_Sig.dispatch(stars);
    }

    Member member(std::string_view name) override {
        if (name != starsMember) return {};
        return Number{[this] { return _stars; }, [this](double stars) { setCurrency_Star(toInt32(stars)); }};
    }

    /// Sent at every write, changed or not.
    Signal<int> onCurrencyStarChange_Sig;

private:
    int _stars = DEF_STAR_AMOUNT;
};

}  // namespace trx
