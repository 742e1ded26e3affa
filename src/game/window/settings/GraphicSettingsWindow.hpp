#pragma once

#include "game/window/ABasicExternalWindow.hpp"

#include <vector>

namespace trx {

/// Lists the graphics settings with their values; a tap on a value opens its chooser.
class GraphicSettingsWindow : public ABasicExternalWindow {
public:
    static constexpr const char* GRAPHIC_SETTINGS_WND = "gsWnd";
    /// The first row's corner, and the gaps between the columns and between the rows.
    static constexpr int offsetX = 40;
    static constexpr int offsetY = 30;
    static constexpr int spacingX = 5;
    static constexpr int spacingY = 10;

    using ABasicExternalWindow::ABasicExternalWindow;

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;
    void updateValues();

protected:
    void initialize() override;
    void onExternalWindowWillClose() override { updateValues(); }

private:
    std::vector<Ref<Button>> _valueButtons;
};

}  // namespace trx
