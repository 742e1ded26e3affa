/*
 * Fills a carousel card from either kind of record by reducing both to a Card, which the base
 * class draws. A record of another type, or none, clears the preview.
 */
#include "game/display/ui/levelSelect/LevelSelectItemRenderer.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/levelSelect/LevelListBreak.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "kelve/Game.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

constexpr double unitsPerMetre = 100;

std::string inGold(const std::string& text) {
    return fmt::format(R"(<font color="#ffca00">{}</font>)", text);
}

}  // namespace

void LevelSelectItemRenderer::initialize() {
    CardItemRenderer::initialize();
    buildCard(GFont::_getFontStyleMediumWhite());
}

void LevelSelectItemRenderer::commitData() {
    if (const auto* record = data<LevelSettings*>()) {
        const LevelSettings& track = **record;
        // The Card holds string views into the record, so it must not be kept beyond this call.
        showTrack({track.name, track.previewTextureName, track.coinPrice, track.locked()}, track.bestDistance());
    } else if (const auto* spacer = data<LevelListBreak>()) {
        // The last value marks a spacer. Its record is locked by default and so takes the price
        // branch, but showCard() makes the whole cell almost transparent.
        showTrack({spacer->name, spacer->previewTextureName, spacer->coinPrice, spacer->locked, true},
                  spacer->bestDistance);
    } else {
        showNoItem();
    }
}

void LevelSelectItemRenderer::showTrack(const Card& card, double bestDistance) {
    showCard(card);
    if (card.locked) return showInfo(" " + inGold(std::to_string(card.coinPrice)), true);
    // Distances are stored in hundredths of a metre: 12300 reads "123 m".
    const std::string metres = fmt::format("{} m", toInt32(bestDistance / unitsPerMetre));
    showInfo(Game::text(LocaleConstants::BEST_DIST_UC) + " " + inGold(metres), false);
}

}  // namespace trx
