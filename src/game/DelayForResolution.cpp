#include "game/DelayForResolution.hpp"

#include "game/TitlePicture.hpp"
#include "game/utils/GlobalStage.hpp"
#include "kelve/utils/Essential.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/runtime/Timers.hpp"

namespace trx {

namespace {

constexpr Color skyBlue = 0x6CCFFF;

}  // namespace

DelayForResolution::DelayForResolution() {
    Tracker::init(Settings::getInstance().analyticsId);
    UncaughtExceptionHandler::init(&ErrorEdge::getInstance());

    Stage& stage = Stage::getInstance();
    StaticManagers::_init(&stage);
    stage.setColor(skyBlue);
    _titlePicture = std::make_unique<TitlePicture>(GameTitle);
    const Ref<Image> title = stage.overlay().addChild(_titlePicture->fitted());

    // The splash's still second, and the load bar after it, have the driver build the code of the draws that the
    // first screens make, which a software one would otherwise build in their first frames and screen changes.
    Renderer::getInstance().prepareCommonDrawStates();
    const auto startApplication = [this, title] {
        essential("start", [&] { make<gameMainClass>(std::move(_titlePicture))->start(); });
        title->dispose();
    };
    Timers::getInstance().after(titleMilliseconds, {this, startApplication});
}

DelayForResolution::~DelayForResolution() = default;

}  // namespace trx
