#include "game/window/SetAsideNotice.hpp"

#include "game/localisation/LocaleConstants.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "platform/storage/Stores.hpp"

#include <algorithm>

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
    using enum SetAside::Kind;
    const auto alsoKept = [&](SetAside::Kind kind, const std::string& place) {
        return std::ranges::find(setAside, SetAside{kind, place}) != setAside.end();
    };
    std::string told;
    for (const auto kind : {DamagedFile, ForeignFile, DamagedStores, DamagedValues}) {
        for (const SetAside& kept : setAside) {
            if (kept.kind != kind || (kind == DamagedValues && alsoKept(DamagedStores, kept.place))) continue;
            // Both tables of a file are told together, so that the notice names the file once and fits the screen.
            const std::string paragraph =
                kind == DamagedStores && alsoKept(DamagedValues, kept.place)
                    ? Game::text(LocaleConstants::SAVE_KEPT_PARTS, {"damaged_stores", "damaged_values", kept.place})
                    : describe(kept);
            told += (told.empty() ? "" : "\n\n") + paragraph;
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
