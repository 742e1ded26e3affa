/*
 * Connects the platform's rating prompt with the player's saved data and the analytics. Setup
 * configures the prompt and listens for answers; later offers consult the saved switch that those
 * answers may have set. Where the platform has no prompt, both functions return without effect.
 */
#include "game/mobile/Rating.hpp"

#include "game/gameData/UserData.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/services/Services.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

constexpr int gamesBeforeAsking = 10;

void recordAnswer(RatingPrompt::Answer answer) {
    using enum RatingPrompt::Answer;
    // Any answer other than accepted or declined counts as "never selected".
    Tracker::trackEvent(TrackerEvents::RATE_PROMPT_ACTION, answer == Accepted   ? "rated"
                                                           : answer == Declined ? "later selected"
                                                                                : "never selected");
    // Accepting and refusing both end the asking for good; only "Later" leaves the switch as it
    // was.
    if (answer != Declined) UserData::current().setRatePromptPermanentlyOff(true);
}

}  // namespace

void setUpRatingPrompt() {
    RatingPrompt* prompt = Services::getInstance().ratingPrompt.get();
    if (!prompt) return;
    prompt->create({.storeAppId = Settings::getInstance().ratingAppId,
                    .title = "Rate game",
                    .message = "Rate us and help improve the game",
                    .acceptText = "Rate now",
                    .declineText = "Later",
                    .refuseText = "I don't like this game",
                    .coolDownDays = 1});
    prompt->answered.add(prompt, [](RatingPrompt::Answer answer) { recordAnswer(answer); });
    // A rating already given for this version also switches the prompt off, without waiting for an
    // answer.
    if (prompt->currentVersionRated()) UserData::current().setRatePromptPermanentlyOff(true);
}

void offerRatingPrompt() {
    RatingPrompt* prompt = Services::getInstance().ratingPrompt.get();
    UserData& user = UserData::current();
    // Ten games are not yet enough: the first offer can come at eleven.
    if (!prompt || user.ratePromptPermanentlyOff() || user.gamesPlayed() <= gamesBeforeAsking) return;
    try {
        // The prompt itself decides whether to appear, for instance by the one-day cool-down given
        // at setup.
        prompt->onLaunch();
    } catch (const Error& error) {
        Tracker::trackEvent(TrackerEvents::RATE_PROMPT_ERROR,
                            fmt::format("ErrorID: {}, msg: {}", error.id(), error.what()));
    }
}

}  // namespace trx
