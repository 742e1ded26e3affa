#pragma once

#include "game/screen/developer/DeveloperScreen.hpp"

namespace trx {

/// The fields of a story, to type into.
class SocialShareTestScreen : public DeveloperScreen {
public:
    static constexpr const char* SHARE_SCREEN = "SHARE_SCREEN";

protected:
    void initialize() override;
};

}  // namespace trx
