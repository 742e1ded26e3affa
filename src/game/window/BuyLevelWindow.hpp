#pragma once

#include "game/window/BuyWindow.hpp"

namespace trx {

class LevelSettings;

/// Confirms the purchase of a track.
class BuyLevelWindow : public BuyWindow {
public:
    static constexpr const char* BUY_LEVEL_WINDOW = "buyLevelWnd";

    /// Throws an ArgumentError for a track that is not in the catalogue.
    BuyLevelWindow(const std::string& levelID, Point position);

protected:
    void updateBuyBtn() override;
    void buyItem() override;

private:
    const LevelSettings* _track;
};

}  // namespace trx
