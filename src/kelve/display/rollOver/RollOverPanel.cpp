/*
 * Builds a hover panel from four text fields and stacks them from top to bottom, with an optional
 * background fitted around them. Sizes come from the subclass through metrics(), so layout begins
 * in construct() and not in the constructor. Changes to a text or to the background lead back to
 * layOut(), which computes everything afresh.
 */
#include "kelve/display/rollOver/RollOverPanel.hpp"

#include "platform/display/NineSliceImage.hpp"
#include "platform/text/TextField.hpp"

namespace trx {

namespace {

constexpr double rowHeight = 20;

Ref<TextField> paragraph(std::string text, double size) {
    // The width of 0 is a placeholder that layOut() replaces.
    const auto field = make<TextField>(0, rowHeight, std::move(text), "Verdana", size);
    field->setAutoSize(TextField::AutoSize::Vertical);
    return field;
}

Ref<TextField> rowEnd(std::string text, TextAlign align) {
    const auto field = make<TextField>(0, rowHeight, std::move(text), "Verdana", 12, 0x000000, true);
    field->setHAlign(align);
    field->setVAlign(VerticalAlign::Bottom);
    return field;
}

}  // namespace

RollOverPanel::RollOverPanel(double titleSize, std::string amountLabel, std::string amount, bool showAmount)
    : _title(paragraph("Title", titleSize)),
      _description(paragraph("description", 10)),
      _amountLabel(rowEnd(std::move(amountLabel), TextAlign::Left)),
      _amount(rowEnd(std::move(amount), TextAlign::Right)),
      _showAmount(showAmount) {}

void RollOverPanel::construct() {
    Sprite::construct();
    setTouchable(false);
    for (const auto& field : {_title, _description, _amountLabel, _amount}) addChild(field);
    initialize();
    layOut();
}

void RollOverPanel::setBackground(Ref<NineSliceImage> background) {
    // Setting the same background again must stop here, or the next line would dispose the very
    // image that is to be added.
    if (background == _background) return;
    _background.disposeAndReset();
    if (background) _background = addChildAt(background, 0);
    layOut();
}

void RollOverPanel::write(TextField& field, std::string text) {
    field.setText(std::move(text));
    layOut();
}

void RollOverPanel::layOut() {
    const auto [offsetX, offsetY, maxWidth, spacingY] = metrics();
    for (const auto& field : {_title, _description, _amountLabel, _amount}) {
        // With a maxWidth of 200 and an offsetX of 5, each field is 190 wide and starts at 5.
        // Widths are set before any text is measured, because wrapping decides the text's height.
        field->setWidth(maxWidth - 2 * offsetX);
        field->setX(offsetX);
    }
    _title->setY(offsetY);
    _description->setY(_title->y() + _title->textBounds().height + spacingY);

    // A hidden row still counts for the panel's size, so it is parked within the rest.
    const double rowY = _showAmount ? _description->y() + _description->textBounds().height + spacingY : offsetY;
    // Label and amount share one row and the full width; their left and right alignment keeps them
    // apart.
    for (const auto& field : {_amountLabel, _amount}) {
        field->setY(rowY);
        field->setVisible(_showAmount);
    }
    // The last visible field decides the height. A row at y 57 that is 20 high, with an offsetY of
    // 5, gives 82.
    if (_background)
        _background->setSize(maxWidth, (_showAmount ? _amountLabel : _description)->bounds().bottom() + offsetY);
}

}  // namespace trx
