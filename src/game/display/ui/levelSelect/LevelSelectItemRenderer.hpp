#pragma once

#include "game/display/ui/listSpinner/CardItemRenderer.hpp"

namespace trx {

/// A track's card: its price while it is locked, then its best distance. The record is a `LevelSettings*` or a
/// LevelListBreak.
class LevelSelectItemRenderer : public CardItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    void showTrack(const Card& card, double bestDistance);
};

}  // namespace trx
