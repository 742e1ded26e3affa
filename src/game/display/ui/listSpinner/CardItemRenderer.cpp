#include "game/display/ui/listSpinner/CardItemRenderer.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/Align.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {

constexpr double titleY = 32;
constexpr double infoY = 149;
/// The frame's window, less a little air.
constexpr double textWidth = 200;
constexpr double coinScale = 0.9;
constexpr double coinGap = 10;
constexpr double spacerAlpha = 0.001;
constexpr double cardAlpha = 0.999;

/// Makes a line fit the card, and keeps it on the middle line that it has at full size with its top at `y`.
void fitLine(MTextField& line, double centerX, double y) {
    shrinkToWidth(line, textWidth);
    centerAt(line, {centerX, y + line.localBounds().height / 2});
}

}  // namespace

void CardItemRenderer::buildCard(Ref<MTextField> info, Ref<Image> backdrop) {
    Sprite& parts = *itemsGroup();
    _frame = parts.addChild(imageOf("level_select_frame"));
    if (backdrop) parts.addChild(backdrop);
    _bands = parts.addChild(imageOf("level_select_txt_bg"));
    _title = parts.addChild(GFont::_getFontStyleLargeWhite());
    _info = parts.addChild(std::move(info));
    _coin = parts.addChild(imageOf("ico_coin_gold"));
    _coin->setScale(coinScale);
}

void CardItemRenderer::showCard(const Card& card) {
    if (!card.previewTextureName.empty()) showPreview(card.previewTextureName);
    if (_preview) _preview->setColor(tintFor(card.locked));
    _title->_setText(card.name);
    fitLine(*_title, middle().x, titleY);
    // A spacer is all but invisible, but keeps its place and takes touches.
    setAlpha(card.spacer ? spacerAlpha : cardAlpha);
    setUseHandCursor(!card.spacer);
}

void CardItemRenderer::showPreview(std::string_view textureName) {
    _preview.disposeAndReset();
    if (Texture* texture = AAssets::getTexture(textureName)) {
        _preview = itemsGroup()->addChildAt(make<Image>(texture), itemsGroup()->getChildIndex(_bands));
    }
}

void CardItemRenderer::showInfo(std::string_view markup, bool withCoin) {
    _info->setVisible(!markup.empty());
    _info->_setText(markup);
    fitLine(*_info, middle().x, infoY);
    _coin->setVisible(withCoin);
    if (!withCoin) return;
    Align::horizontallyFromItem(_info, _coin);
    Align::aroundMiddleOnX(toInt32(middle().x), {_coin, _info}, coinGap);
}

void CardItemRenderer::showNoItem() {
    _preview.disposeAndReset();
}

Point CardItemRenderer::middle() const {
    return _frame->bounds().center();
}

}  // namespace trx
