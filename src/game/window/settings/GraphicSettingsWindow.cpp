/*
 * Lays out one row for each graphics setting, a label and a button that shows the stored preset's
 * title. The table of rows drives everything: it supplies the texts, the setting to read and the
 * chooser to open. A button sends its row's event, which doGameAction() matches against the same
 * table.
 */
#include "game/window/settings/GraphicSettingsWindow.hpp"

#include "game/window/settings/SettingChooser.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/TextField.hpp"

namespace trx {

namespace {

constexpr int labelWidth = 200;
constexpr int valueWidth = 100;
constexpr int rowHeight = 35;

// A plain function for each chooser class, so that the constant table can hold its address and the
// window is made only when asked for.
template <class Chooser>
Ref<ExternalWindow> open() {
    return make<Chooser>();
}

// The settings are held by address only, so the table does not depend on when they are
// initialised.
constexpr struct {
    const char* event;
    const char* label;
    const GraphicSetting* setting;
    Ref<ExternalWindow> (*chooser)();
} rows[] = {
    {"grass", "Grass", &GraphicSetting::grass, open<GrassSettingsWindow>},
    {"fps", "Fixed fps", &GraphicSetting::fps, open<FPSSettingsWindow>},
    {"particles", "Particles", &GraphicSetting::particles, open<ParticlesSettingsWindow>},
    {"opponent_part", "Opponent Particles", &GraphicSetting::opponentParticles, open<OpponentParticlesSettingsWindow>},
};

}  // namespace

void GraphicSettingsWindow::initialize() {
    const Ref<Texture> plate = RenderUtils::getTexture(valueWidth, rowHeight, 0xFFFF00);
    int y = offsetY;
    for (const auto& row : rows) {
        const auto label =
            graphics->addChild(make<TextField>(labelWidth, rowHeight, row.label, "Verdana", 16, 0xFFFFFF));
        label->setHAlign(TextAlign::Left);
        label->setPosition(offsetX, y);
        const auto button = graphics->addChild(make<Button>(plate, plate, plate, nullptr, "value", row.event));
        _valueButtons.emplace_back(button)->setPosition(offsetX + labelWidth + spacingX, y);
        y += rowHeight + spacingY;
    }
    // After the loop y is one gap too far. Four rows give y = 30 + 4 * 45 = 210, so the height is
    // 210 - 10 + 30 = 230; the width is 80 + 200 + 5 + 100 = 385.
    updateBackground(2 * offsetX + labelWidth + spacingX + valueWidth, y - spacingY + offsetY);
    ABasicExternalWindow::initialize();
    updateValues();
    centerGraphics();
}

// Button i belongs to row i, as initialize() adds them in table order. A stored value that fits no
// preset leaves the button's text as it was.
void GraphicSettingsWindow::updateValues() {
    for (std::size_t i = 0; i < _valueButtons.size(); ++i) {
        if (const auto* preset = rows[i].setting->storedPreset()) _valueButtons[i]->setText(preset->title);
    }
}

bool GraphicSettingsWindow::doGameAction(std::string_view gameEvent, const Value& params) {
    for (const auto& row : rows) {
        if (gameEvent != row.event) continue;
        closeExternalWindow();
        openExternalWindow(row.chooser());
        return true;
    }
    return ABasicExternalWindow::doGameAction(gameEvent, params);
}

}  // namespace trx
