#pragma once

#include "platform/core/Callback.hpp"

#include <string>
#include <vector>

namespace trx {

/// How the demo services behave, and what they have been asked. Tests change it to make them slow or failing.
struct DemoScript {
    static DemoScript& getInstance();

    /// Runs a provider's answer once the latency has passed.
    static void later(Callback<> answer);
    static void note(std::string request);

    double latencyMilliseconds = 300;
    double videoSeconds = 5;
    bool advertsFail = false;
    /// Logins, permissions, dialogs and posts.
    bool socialFails = false;
    /// The social network has dropped the session without saying so.
    bool sessionExpired = false;
    bool online = true;

    /// The latest requests, oldest first: "cache mainAd", "post me/photos".
    std::vector<std::string> requests;
};

}  // namespace trx
