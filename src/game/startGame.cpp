#include "game/startGame.hpp"

#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

void startGame() {
    Tracker::init(Settings::getInstance().analyticsId);
    UncaughtExceptionHandler::init(&ErrorEdge::getInstance());
    Stage::getInstance();
}

}  // namespace trx
