#pragma once

#include "kelve/screen/Screen.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

class BlurFilter;

/// A screen on which a button whose id is a link id opens that page of the maker's.
class ACreditsScreen : public Screen {
public:
    static constexpr const char* KELV_WEB = "_WEB";
    static constexpr const char* KELV_FACEBOOK = "_FB";
    static constexpr const char* KELV_YOUTUBE = "_YT";
    static constexpr const char* KELV_TWITTER = "_TW";
    static constexpr const char* KELV_GOOGLE_PLUS = "_GP";

    /// The setting of Settings::links that holds a page's address.
    using PageSetting = std::string Settings::Links::*;
    static constexpr PageSetting KELV_WEB_LINK = &Settings::Links::web;
    static constexpr PageSetting KELV_FACEBOOK_LINK = &Settings::Links::social;
    static constexpr PageSetting KELV_YOUTUBE_LINK = &Settings::Links::videos;
    static constexpr PageSetting KELV_TWITTER_LINK = &Settings::Links::messages;
    static constexpr PageSetting KELV_GOOGLE_PLUS_LINK = &Settings::Links::secondSocial;

    /// Opens the page in the browser. False for an id that is no link id.
    static bool openKelvLink(std::string_view linkID);

    ACreditsScreen();

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

protected:
    virtual void onLinkOpened(std::string_view /*linkID*/) {}
    void onDispose() override;

    /// The hover glow for link buttons.
    Ref<BlurFilter> glowFilter;
};

}  // namespace trx
