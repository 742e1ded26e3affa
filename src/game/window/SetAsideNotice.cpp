#include "game/window/SetAsideNotice.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/SetAside.hpp"
#include "platform/storage/Stores.hpp"

#include <algorithm>

namespace trx {

namespace {

using enum SetAside::Kind;

/// The characters of a UTF-8 text, each whole.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

/// `place` as the text of the notice shows it, which would read markup in it.
std::string asItStands(std::string_view place) {
    return replaceAll(replaceAll(place, "&", "&amp;"), "<", "&lt;");
}

/// Lays out the places that the notice names in its column, `width` points wide.
class Places {
public:
    explicit Places(double width) : _field(GFont::_getFontStyleMediumWhite()) {
        _field->_setWidth(width);
        _twoLines = height("/\n/");
    }
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;
    ~Places() { _field->dispose(); }

    /// `place` whole where it takes two lines at most, else shortened in its middle to the longest start and end that
    /// do, the end with the file's name whole where there is room. stderr has named it whole.
    std::string shown(const std::string& place) {
        if (height(asItStands(place)) <= _twoLines) return asItStands(place);
        const std::vector<std::string_view> characters = charactersOf(place);
        const std::size_t count = characters.size();
        const auto slash = std::ranges::find(characters.rbegin(), characters.rend(), "/");
        const std::size_t name =
            slash == characters.rend() ? count : static_cast<std::size_t>(slash - characters.rbegin()) + 1;
        const auto shortened = [&](std::size_t kept) {
            const std::size_t end = kept > name ? std::max(name, kept - kept / 2) : kept - kept / 2;
            std::string text;
            for (std::size_t at = 0; at < kept - end; ++at) text += characters[at];
            text += "…";
            for (std::size_t at = count - end; at < count; ++at) text += characters[at];
            return asItStands(text);
        };
        std::size_t fits = 0;
        std::size_t fails = count;
        while (fails - fits > 1) {
            const std::size_t kept = fits + (fails - fits) / 2;
            (height(shortened(kept)) <= _twoLines ? fits : fails) = kept;
        }
        return shortened(fits);
    }

private:
    double height(const std::string& text) {
        _field->_setText(text);
        return _field->height();
    }

    Ref<MTextField> _field;
    double _twoLines = 0;
};

/// The paragraph that tells of `kept`, in the player's language; empty where another of `all` tells of it.
std::string describe(const SetAside& kept, const std::vector<SetAside>& all, Places& places) {
    const auto alsoKept = [&](SetAside::Kind kind) {
        return std::ranges::find(all, SetAside{kind, kept.place}) != all.end();
    };
    // Both tables of a file are told together, so that the notice names the file once.
    switch (kept.kind) {
        case DamagedFile: return Game::text(LocaleConstants::SAVE_KEPT_FILE, {places.shown(kept.place)});
        case ForeignFile: return Game::text(LocaleConstants::SAVE_KEPT_FOREIGN, {places.shown(kept.place)});
        case StaleJournal: return Game::text(LocaleConstants::SAVE_KEPT_JOURNAL, {places.shown(kept.place)});
        case DamagedStores:
            if (alsoKept(DamagedValues)) {
                return Game::text(LocaleConstants::SAVE_KEPT_PARTS,
                                  {"damaged_stores", "damaged_values", places.shown(kept.place)});
            }
            return Game::text(LocaleConstants::SAVE_KEPT_STORES, {"damaged_stores", places.shown(kept.place)});
        case DamagedValues:
            if (alsoKept(DamagedStores)) return {};
            return Game::text(LocaleConstants::SAVE_KEPT_VALUES, {"damaged_values", places.shown(kept.place)});
    }
    return {};
}

/// The whole files first, then the tables of a file, for a column `width` points wide.
std::string describe(const std::vector<SetAside>& all, double width) {
    Places places(width);
    std::string told;
    for (const auto kind : {DamagedFile, ForeignFile, StaleJournal, DamagedStores, DamagedValues}) {
        for (const SetAside& kept : all) {
            const std::string paragraph = kept.kind == kind ? describe(kept, all, places) : "";
            if (!paragraph.empty()) told += (told.empty() ? "" : "\n\n") + paragraph;
        }
    }
    return told;
}

}  // namespace

void tellWhatWasSetAside() {
    tellWhatWasSetAside(Stores::getInstance().takeSetAside());
}

void tellWhatWasSetAside(std::vector<SetAside> all) {
    if (all.empty()) return;
    // The top layer's queue, which the notice of a failing save shares: one waits for the other.
    Game::screenManager()->topLayer().openExternalWindow(make<NotificationWindow>(
        MessageWindow::Text([all = std::move(all)](double width) { return describe(all, width); })));
}

}  // namespace trx
