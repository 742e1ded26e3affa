#pragma once

#include "game/mobile/facebook/social/ShareFlow.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

/// A window with no content of its own: it posts a story as it opens, and closes once the player has read the result.
class SocialOpenGraphWindow : public ExternalWindow {
public:
    static constexpr const char* OPEN_GRAPH_SHARE_WINDOW = "OGRAPH_SHARE_WND";
    static constexpr const char* VEHICLE = UnlockStory::VEHICLE;
    static constexpr const char* DRIVER = UnlockStory::DRIVER;
    static constexpr UnlockStory::LinkSetting webPageDeepLink = UnlockStory::webPageDeepLink;
    static constexpr UnlockStory::LinkSetting basePageDeepLink = UnlockStory::basePageDeepLink;
    static constexpr const char* suffixPageDeepLink = UnlockStory::suffixPageDeepLink;

    SocialOpenGraphWindow(std::string objectType, std::string objectID, std::string shareTitle,
                          std::string shareDescription);

    bool shareCompleted = false;

protected:
    void initialize() override;

private:
    UnlockStory _story;
    ShareFlow _sharing{*this};
};

}  // namespace trx
