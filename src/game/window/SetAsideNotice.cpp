#include "game/window/SetAsideNotice.hpp"

#include "game/localisation/LocaleConstants.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "platform/storage/SetAside.hpp"
#include "platform/storage/Stores.hpp"

#include <algorithm>

namespace trx {

namespace {

using enum SetAside::Kind;

/// The paragraph that tells of `kept`, in the player's language; empty where another of `all` tells of it.
std::string describe(const SetAside& kept, const std::vector<SetAside>& all) {
    const auto alsoKept = [&](SetAside::Kind kind) {
        return std::ranges::find(all, SetAside{kind, kept.place}) != all.end();
    };
    // Both tables of a file are told together, so that the notice names the file once and fits the screen.
    switch (kept.kind) {
        case DamagedFile: return Game::text(LocaleConstants::SAVE_KEPT_FILE, {kept.place});
        case ForeignFile: return Game::text(LocaleConstants::SAVE_KEPT_FOREIGN, {kept.place});
        case StaleJournal: return Game::text(LocaleConstants::SAVE_KEPT_JOURNAL, {kept.place});
        case DamagedStores:
            if (alsoKept(DamagedValues))
                return Game::text(LocaleConstants::SAVE_KEPT_PARTS, {"damaged_stores", "damaged_values", kept.place});
            return Game::text(LocaleConstants::SAVE_KEPT_STORES, {"damaged_stores", kept.place});
        case DamagedValues:
            if (alsoKept(DamagedStores)) return {};
            return Game::text(LocaleConstants::SAVE_KEPT_VALUES, {"damaged_values", kept.place});
    }
    return {};
}

/// The whole files first, then the tables of a file.
std::string describe(const std::vector<SetAside>& all) {
    std::string told;
    for (const auto kind : {DamagedFile, ForeignFile, StaleJournal, DamagedStores, DamagedValues}) {
        for (const SetAside& kept : all) {
            const std::string paragraph = kept.kind == kind ? describe(kept, all) : "";
            if (!paragraph.empty()) told += (told.empty() ? "" : "\n\n") + paragraph;
        }
    }
    return told;
}

}  // namespace

void tellWhatWasSetAside() {
    const std::string told = describe(Stores::getInstance().takeSetAside());
    if (told.empty()) return;
    // The top layer's queue, which the notice of a failing save shares: one waits for the other.
    Game::screenManager()->topLayer().openExternalWindow(make<NotificationWindow>(Value::map({{"text", told}})));
}

}  // namespace trx
