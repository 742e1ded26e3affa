#pragma once

#include "game/screen/developer/DeveloperScreen.hpp"

namespace trx {

/// A button for each kind of advert.
class AdvertsTestScreen : public DeveloperScreen {
public:
    static constexpr const char* ADVERTS_SCREEN = "ADVERTS_SCREEN";

protected:
    void initialize() override;
};

}  // namespace trx
