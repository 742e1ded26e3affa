#pragma once

#include "platform/core/Signal.hpp"

#include <string>

namespace trx {

/// The app store's "please rate us" question.
class RatingPrompt : public Owner {
public:
    struct Setup {
        std::string storeAppId;
        std::string title;
        std::string message;
        std::string acceptText;
        std::string declineText;
        std::string refuseText;
        /// What must have passed before it first shows.
        int minLaunches = 0;
        int minEvents = 0;
        int minDays = 0;
        int coolDownDays = 0;
    };
    enum class Answer { Accepted, Declined, Refused };

    virtual ~RatingPrompt() = default;

    virtual void create(Setup setup) = 0;
    virtual bool currentVersionRated() const = 0;
    /// Counts a launch; the prompt then decides for itself whether to show.
    virtual void onLaunch() = 0;

    Signal<Answer> answered;
};

}  // namespace trx
