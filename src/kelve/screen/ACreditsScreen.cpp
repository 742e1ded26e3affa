/*
 * Matches game events against a table of link ids and opens the page whose address the settings
 * hold for that id. An event with no entry in the table goes on to the base screen. A match is
 * consumed and reported to onLinkOpened().
 */
#include "kelve/screen/ACreditsScreen.hpp"

#include "platform/display/BlurFilter.hpp"
#include "platform/runtime/Device.hpp"

namespace trx {

namespace {

struct Page {
    const char* id;
    ACreditsScreen::PageSetting address;
    /// Its key in the settings file.
    const char* setting;
};

constexpr Page pages[] = {
    {ACreditsScreen::KELV_WEB, ACreditsScreen::KELV_WEB_LINK, "links.web"},
    {ACreditsScreen::KELV_FACEBOOK, ACreditsScreen::KELV_FACEBOOK_LINK, "links.social"},
    {ACreditsScreen::KELV_YOUTUBE, ACreditsScreen::KELV_YOUTUBE_LINK, "links.videos"},
    {ACreditsScreen::KELV_TWITTER, ACreditsScreen::KELV_TWITTER_LINK, "links.messages"},
    {ACreditsScreen::KELV_GOOGLE_PLUS, ACreditsScreen::KELV_GOOGLE_PLUS_LINK, "links.secondSocial"},
};

}  // namespace

bool ACreditsScreen::openKelvLink(std::string_view linkID) {
    for (const auto& [id, address, setting] : pages) {
        if (linkID != id) continue;
        // The address is read through the member pointer at each call, so a changed setting counts
        // from the next call on.
        Device::getInstance().openLink(Settings::getInstance().links.*address, setting);
        return true;
    }
    return false;
}

ACreditsScreen::ACreditsScreen() : glowFilter(BlurFilter::glow(0xFFFFFF, 1, 10, 0.7)) {}

bool ACreditsScreen::doGameAction(std::string_view gameEvent, const Value& params) {
    if (!openKelvLink(gameEvent)) return Screen::doGameAction(gameEvent, params);
    onLinkOpened(gameEvent);
    return true;
}

void ACreditsScreen::onDispose() {
    glowFilter.disposeAndReset();
    Screen::onDispose();
}

}  // namespace trx
