#pragma once

#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/screen/ALevelScreen.hpp"

namespace trx {

/// What the title and set-up screens share: the options, the shop and photos of their scene.
class MenuScreen : public ALevelScreen {
public:
    static constexpr const char* SHOP_WINDOW = "SHOP_WND";

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

protected:
    /// `trackingID` tells analytics from where the shop was opened.
    explicit MenuScreen(const char* trackingID) : _trackingID(trackingID) {}

    /// In the top right corner.
    Ref<Button> addOptionsButton();
    /// A large one, which calls back.
    Ref<Button> addPlayButton(Callback<> onRelease, ButtonFactory::Press press = ButtonFactory::Press::Shrinks);
    Ref<Button> addShareButton(Callback<> onRelease);
    /// Makes the button pulse for a player who has not driven yet, and stops that for any other.
    static void pointOutToNewPlayer(Button& button);

    /// Opens the photo window on a picture of the scene, without the screen's controls.
    void sharePhotoOfScene();

private:
    Ref<Button> addCallingButton(Ref<Button> button, const char* buttonName, Callback<> onRelease);

    const char* _trackingID;
};

}  // namespace trx
