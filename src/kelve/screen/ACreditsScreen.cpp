#include "kelve/screen/ACreditsScreen.hpp"

#include "platform/display/BlurFilter.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

namespace {

struct Page {
    const char* id;
    std::string Settings::Links::*address;
    /// Its key in the settings file.
    const char* setting;
};

constexpr Page pages[] = {
    {ACreditsScreen::KELV_WEB, &Settings::Links::web, "links.web"},
    {ACreditsScreen::KELV_FACEBOOK, &Settings::Links::social, "links.social"},
    {ACreditsScreen::KELV_YOUTUBE, &Settings::Links::videos, "links.videos"},
    {ACreditsScreen::KELV_TWITTER, &Settings::Links::messages, "links.messages"},
    {ACreditsScreen::KELV_GOOGLE_PLUS, &Settings::Links::secondSocial, "links.secondSocial"},
};

}  // namespace

bool ACreditsScreen::openKelvLink(std::string_view linkID) {
    for (const auto& [id, address, setting] : pages) {
        if (linkID != id) continue;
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
