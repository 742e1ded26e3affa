#pragma once

#include "game/screen/developer/DeveloperScreen.hpp"

namespace trx {

/// The maker's links, and buttons that reset saved data at once.
class CreditsScreen : public DeveloperScreen {
protected:
    void initialize() override;
};

}  // namespace trx
