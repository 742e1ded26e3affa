/*
 * Builds buttons from a plate texture and an icon or caption. withIcon() and withCaption() only
 * prepare the content; create() assembles the button and dress() adds the sound and turns off the
 * hover state.
 */
#include "game/display/ui/button/ButtonFactory.hpp"

#include "game/assets/SoundAssets.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/audio/SoundManager.hpp"

namespace trx {

namespace {
/// What a plate's bevel takes of its width.
constexpr double plateRim = 16;
}  // namespace

Ref<Button> ButtonFactory::create(std::string_view plate, Ref<DisplayObject> icon, std::string id, Press press) {
    // Without a down texture of its own, a button answers a press by shrinking.
    const auto texture = AAssets::getTexture(plate);
    const auto other = press == Press::Stays ? texture : nullptr;
    auto button = make<Button>(texture, other, other, std::move(icon));
    // The id is tested before it is moved from. Without one, the button keeps the buttonID it was
    // made with.
    button->releaseEventDispatchEnabled = !id.empty();
    if (!id.empty()) button->buttonID = std::move(id);
    dress(*button);
    return button;
}

Ref<Button> ButtonFactory::withIcon(std::string_view plate, std::string_view iconTexture, std::string id, Press press) {
    return create(plate, imageOf(iconTexture), std::move(id), press);
}

Ref<Button> ButtonFactory::withCaption(std::string_view plate, std::string_view caption, std::string id, Press press,
                                       double fontSize) {
    const auto label = GFont::_getFontStyleLargeWhite(fontSize);
    label->_setText(caption);
    // A plate 150 wide leaves 134 for the caption. If the plate has no texture, the caption keeps
    // its font size.
    if (const Texture* texture = AAssets::getTexture(plate)) shrinkToWidth(*label, texture->width() - plateRim);
    return create(plate, label, std::move(id), press);
}

void ButtonFactory::dress(Button& button) {
    button.releasedCSound = SoundManager::getInstance().getSound(SoundAssets::Button_Click);
    button.setOverStateEnabled(false);
}

}  // namespace trx
