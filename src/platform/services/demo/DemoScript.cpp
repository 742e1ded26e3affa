/*
 * Holds the one script that the demo services share, delays their answers by its latency and logs
 * their requests.
 */
#include "platform/services/demo/DemoScript.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/runtime/Timers.hpp"

namespace trx {

DemoScript& DemoScript::getInstance() {
    return singleton<DemoScript>();
}

void DemoScript::later(Callback<> answer) {
    Timers::getInstance().after(getInstance().latencyMilliseconds, std::move(answer));
}

void DemoScript::note(std::string request) {
    constexpr std::size_t remembered = 200;
    auto& requests = getInstance().requests;
    // At 200 entries the oldest makes room, so the log stays bounded.
    if (requests.size() == remembered) requests.erase(requests.begin());
    requests.push_back(std::move(request));
}

}  // namespace trx
