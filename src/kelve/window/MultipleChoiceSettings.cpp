/*
 * Builds a window that steps through a list of presets with two arrows and shows the title and
 * description of the current one. The choice lives in `currentPreset`, an id that is looked up
 * again on each step, and an arrow changes it before updatePresetInfo() refreshes the texts.
 * "Save" calls onSave() and then closes, while "Cancel" closes without it. The controls are laid
 * out before initializeData() runs, because the background is sized from them.
 */
#include "kelve/window/MultipleChoiceSettings.hpp"

#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Touch.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr double rowHeight = 35;
constexpr double descriptionHeight = 120;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 40;
}  // namespace

// The top edge of the buttons, shared by initialize() and setBackground() so that both agree: 10 +
// 35 + 120 + 2 * 10 = 185.
double MultipleChoiceSettings::buttonTop() {
    return offsetY + rowHeight + descriptionHeight + 2 * spacingY;
}

void MultipleChoiceSettings::initialize() {
    const auto performance = addText(120, rowHeight, "Performance", 14);
    performance->setHAlign(TextAlign::Right);
    _title = addText(80, rowHeight, "preset", 18);
    const auto quality = addText(120, rowHeight, "Quality", 14);
    quality->setHAlign(TextAlign::Left);

    double x = offsetX;
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{performance, addArrow(-1, "<"), _title, addArrow(1, ">"), quality}) {
        part->setPosition(x, offsetY);
        x += part->width() + spacingX;
    }
    // The loop leaves one spacing too many behind the last part. The row has widths 120, 35, 80,
    // 35 and 120, so x ends at 425 and the right edge is 420; "Save" then starts at 215 and
    // "Cancel" at 320.
    const double right = x - spacingX;
    _description = addText(right - offsetX, descriptionHeight, "description", 14);
    _description->setPosition(offsetX, offsetY + rowHeight + spacingY);

    const auto save = [this] {
        onSave();
        requestClose();
    };
    addButton("Save", {right - 2 * buttonWidth - spacingX, buttonTop()}, {this, save});
    addButton("Cancel", {right - buttonWidth, buttonTop()}, {this, &MultipleChoiceSettings::requestClose});
    ExternalWindow::initialize();
    initializeData();
}

Ref<TextField> MultipleChoiceSettings::addText(double width, double height, std::string text, double size) {
    const auto field = graphics->addChild(make<TextField>(width, height, std::move(text), "Verdana", size));
    field->setAutoScale(true);
    // Kept in the list as well, so that setBackground() can recolour the text later.
    return _texts.emplace_back(field);
}

Ref<DisplayObject> MultipleChoiceSettings::addArrow(int step, const char* name) {
    const auto arrow = graphics->addChild(make<Sprite>());
    arrow->name = name;
    arrow->addChild(make<Quad>(rowHeight, rowHeight, 0xFF0000));
    arrow->touched.add(this, [this, step](const Touch& touch) {
        // There is no wrap-around: with three presets, ">" on index 2 gives 3 and is ignored. An
        // unlisted `currentPreset` counts as -1, so ">" goes to the first preset and "<" does
        // nothing.
        const int index = currentIndex() + step;
        if (touch.phase != TouchPhase::Began || index < 0 || index >= static_cast<int>(_presets.size())) return;
        currentPreset = _presets[static_cast<std::size_t>(index)].id;
        updatePresetInfo();
    });
    return arrow;
}

void MultipleChoiceSettings::addButton(const char* caption, Point position, Button::Handler action) {
    const auto button = graphics->addChild(make<Button>(RenderUtils::getTexture(buttonWidth, buttonHeight)));
    button->name = caption;
    button->setText(caption);
    button->setFontColor(0xFFFFFF);
    button->setPosition(position);
    button->releaseEventDispatchEnabled = false;
    button->setReleaseCallback(std::move(action));
}

void MultipleChoiceSettings::initializeData() {
    setBackground(AAssets::getScale9Image("basic"), 0x000000);
}

// Can run once `_description` exists, whose width it reads, and needs a new, non-null background,
// as the old one is disposed first. With the description 410 wide, the size becomes 430 by 235.
void MultipleChoiceSettings::setBackground(Ref<NineSliceImage> background, Color ink) {
    _background.disposeAndReset();
    _background = graphics->addChildAt(std::move(background), 0);
    _background->setSize(2 * offsetX + _description->width(), buttonTop() + buttonHeight + offsetY);
    for (const auto& text : _texts) text->setColor(ink);
}

void MultipleChoiceSettings::addPreset(std::string ID, std::string title, std::string description) {
    _presets.push_back({std::move(ID), std::move(title), std::move(description)});
}

// The first match wins, so ids have to differ: with ids a, a, b, a step right from the first a
// would find the first a again.
int MultipleChoiceSettings::currentIndex() const {
    const auto preset = std::ranges::find(_presets, currentPreset, &Preset::id);
    return preset == _presets.end() ? -1 : static_cast<int>(preset - _presets.begin());
}

void MultipleChoiceSettings::updatePresetInfo() {
    if (currentIndex() < 0) return;
    const Preset& preset = _presets[static_cast<std::size_t>(currentIndex())];
    _title->setText(preset.title);
    _description->setText(preset.description);
}

}  // namespace trx
