#include "kelve/screen/ACreditsScreen.hpp"

#include "platform/display/BlurFilter.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

namespace {

constexpr std::pair<const char*, std::string Settings::Links::*> pages[] = {
    {ACreditsScreen::KELV_WEB, &Settings::Links::web},
    {ACreditsScreen::KELV_FACEBOOK, &Settings::Links::social},
    {ACreditsScreen::KELV_YOUTUBE, &Settings::Links::videos},
    {ACreditsScreen::KELV_TWITTER, &Settings::Links::messages},
    {ACreditsScreen::KELV_GOOGLE_PLUS, &Settings::Links::secondSocial},
};

}  // namespace

bool ACreditsScreen::openKelvLink(std::string_view linkID) {
    for (const auto& [id, address] : pages) {
        if (linkID != id) continue;
        Device::getInstance().openLink(Settings::getInstance().links.*address);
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
