/*
 * Gives the event categories fixed texts, in a form that fits the category parameter of
 * Tracker::trackEvent(). The struct holds no state and needs no instance.
 */
#pragma once

namespace trx {

/// The categories of analytics events.
struct TrackerEvents {
    // The text is what identifies a category in the reports, not the constant's name. Renaming a
    // constant leaves the reports as they are, while changing its text starts a new category.
    static constexpr const char* ERROR = "error";
    static constexpr const char* ERROR_STACK_TRACE = "errorStackTrace";
    static constexpr const char* START_CLICK = "startClick";
    static constexpr const char* GAME_INIT = "gameInit";
    static constexpr const char* RESOLUTION = "resolution";
    static constexpr const char* FROM_URL = "fromURL";
    static constexpr const char* LEVEL_START = "levelStart";
    static constexpr const char* LEVEL_BOUGHT = "levelBought";
    static constexpr const char* VEHICLE_BOUGHT = "vehicleBought";
    static constexpr const char* DRIVER_BOUGHT = "driverBought";
    static constexpr const char* DRIVER_LEVEL_UP = "driverLevelUp";
    static constexpr const char* BONUS_BOUGHT = "bonusBought";
    static constexpr const char* UPGRADE_BOUGHT = "upgradeBought";
    // The text is shorter than the name here, as with "fbInvited" and "claimPromo" below, so
    // search for the text when matching reported events to code.
    static constexpr const char* UPGRADE_BOUGHT_LEVEL = "upgrLvlBought";
    static constexpr const char* SHOP_OPENED = "shopOpened";
    static constexpr const char* GAME_OVER = "gameOver";
    static constexpr const char* REFILL = "refill";
    static constexpr const char* REVIVE = "revive";
    static constexpr const char* FB_OPENED_FROM_INVITE = "fbInvited";
    static constexpr const char* FB_SHARED = "fbShared";
    static constexpr const char* SHOP_CLAIM_PROMO = "claimPromo";
    static constexpr const char* RATE_PROMPT_ACTION = "ratePromptAction";
    static constexpr const char* RATE_PROMPT_ERROR = "ratePromptError";
};

}  // namespace trx
