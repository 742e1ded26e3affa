/*
 * Joins an unlock window to a ShareFlow: the window keeps the story, and a press on share hands it
 * to the flow.
 */
#pragma once

#include "game/mobile/facebook/social/ShareFlow.hpp"
#include "game/window/UnlockWindow.hpp"

namespace trx {

/// The unlock window whose share button posts the unlock's story. It stays open after the result.
class SocialUnlockWindow : public UnlockWindow {
public:
    static constexpr const char* VEHICLE = UnlockStory::VEHICLE;
    static constexpr const char* DRIVER = UnlockStory::DRIVER;
    static constexpr UnlockStory::LinkSetting webPageDeepLink = UnlockStory::webPageDeepLink;
    static constexpr UnlockStory::LinkSetting basePageDeepLink = UnlockStory::basePageDeepLink;
    static constexpr const char* suffixPageDeepLink = UnlockStory::suffixPageDeepLink;

    SocialUnlockWindow(Ref<DisplayObject> unlockedObject, std::string objectType, std::string objectID,
                       std::string windowTitle, std::string shareTitle, std::string shareDescription);

protected:
    void construct() override;
    // Can be pressed again after a result; while a window is open over this one, the flow ignores
    // the press. For a vehicle the analytics action is "unlockWindow vehicle".
    void onShareClicked() override { _sharing.shareStory(_story, "unlockWindow"); }

private:
    UnlockStory _story;
    ShareFlow _sharing{*this};
};

}  // namespace trx
