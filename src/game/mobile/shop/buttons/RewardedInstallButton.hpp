#pragma once

#include "game/mobile/shop/buttons/ShopButton.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

/// The tile of a partner app. It leads to the app's store page and, once the app is installed, pays its reward once.
class RewardedInstallButton : public ShopButton {
public:
    void setupRewardedInstall(PartnerApp app);

    void _setIcon(std::string_view textureID) override;
    void _setDescription(std::string_view text) { _setButtonPrice(text); }

protected:
    void construct() override;

private:
    enum class Status { Install, CheckState, Claim, Claimed };

    Status currentStatus() const;
    void show(Status status);
    void act();
    void claim();

    PartnerApp _app;
    Status _shown = Status::Install;
};

}  // namespace trx
