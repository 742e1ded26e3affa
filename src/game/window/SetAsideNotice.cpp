#include "game/window/SetAsideNotice.hpp"

#include "game/localisation/LocaleConstants.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "platform/storage/Stores.hpp"

namespace trx {

namespace {

std::string describe(const SetAside& kept) {
    using enum SetAside::Kind;
    switch (kept.kind) {
        case DamagedFile: return Game::text(LocaleConstants::SAVE_KEPT_FILE, {kept.place});
        case ForeignFile: return Game::text(LocaleConstants::SAVE_KEPT_FOREIGN, {kept.place});
        case DamagedStores: return Game::text(LocaleConstants::SAVE_KEPT_STORES, {"damaged_stores", kept.place});
        case DamagedValues: return Game::text(LocaleConstants::SAVE_KEPT_VALUES, {"damaged_values", kept.place});
    }
    return {};
}

}  // namespace

std::string describeSetAside(const std::vector<SetAside>& setAside) {
    std::string told;
    for (const auto kind : {SetAside::Kind::DamagedFile, SetAside::Kind::ForeignFile, SetAside::Kind::DamagedStores,
                            SetAside::Kind::DamagedValues}) {
        for (const SetAside& kept : setAside) {
            if (kept.kind == kind) told += (told.empty() ? "" : "\n\n") + describe(kept);
        }
    }
    return told;
}

void tellWhatWasSetAside() {
    const std::string told = describeSetAside(Stores::getInstance().takeSetAside());
    if (told.empty()) return;
    // The top layer's queue, which the notice of a failing save shares: one waits for the other.
    Game::screenManager()->topLayer().openExternalWindow(make<NotificationWindow>(Value::map({{"text", told}})));
}

}  // namespace trx
