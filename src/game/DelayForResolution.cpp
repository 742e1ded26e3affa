#include "game/DelayForResolution.hpp"

#include "game/Zumbrel.hpp"
#include "game/utils/GlobalStage.hpp"
#include "kelve/utils/Essential.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/runtime/Timers.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr const char* titleFile = "singleTextures/GameTitle.png";
constexpr double titleMilliseconds = 1000;
constexpr Color skyBlue = 0x6CCFFF;

Ref<Image> fittedTo(const Rectangle& area, Texture* texture) {
    const auto image = make<Image>(texture);
    image->setScale(std::min(area.width / image->width(), area.height / image->height()));
    image->setPosition((area.width - image->width()) / 2, (area.height - image->height()) / 2);
    return image;
}

}  // namespace

DelayForResolution::DelayForResolution() {
    Tracker::init(Settings::getInstance().analyticsId);
    UncaughtExceptionHandler::init(&ErrorEdge::getInstance());

    Stage& stage = Stage::getInstance();
    StaticManagers::_init(&stage);
    stage.setColor(skyBlue);
    const auto texture = Texture::fromBitmap(Bitmap::decode(AppFolder::getInstance().read(titleFile), titleFile));
    const Ref<Image> title = stage.overlay().addChild(fittedTo(stage.area(), texture));

    const auto startApplication = [title] {
        essential("start", [&] { make<Zumbrel>(title->texture())->start(); });
        title->dispose();
    };
    Timers::getInstance().after(titleMilliseconds, {this, startApplication});
}

}  // namespace trx
