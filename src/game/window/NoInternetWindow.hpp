#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

/// The offline notice, shown in place of the shop.
class NoInternetWindow : public ABasicExternalWindow {
public:
    static constexpr int WINDOW_WIDTH = 350;
    static constexpr int WINDOW_MARGIN = 20;
    static constexpr int SPACING_Y = 20;

    NoInternetWindow();

protected:
    void initialize() override;
};

}  // namespace trx
