/*
 * Shows a record's text as a row, with a chevron if it leads further. Pressed and selected rows
 * look alike, and both states are read at each drawing.
 */
#include "platform/ui/LabelItemRenderer.hpp"

#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Theme.hpp"

namespace trx::ui {

namespace {
constexpr double inset = 10;
// The row's skin and label end this much above its lower edge, which leaves a line between rows.
constexpr double separator = 1;
}  // namespace

void LabelItemRenderer::initialize() {
    _label = addChild(make<Label>());
    _label->setFontSize(Theme::current().titleFontSize);
    _label->setX(inset);
    setUseHandCursor(true);
}

void LabelItemRenderer::commitData() {
    _label->setText(owner() && owner()->dataProvider() ? _labelOf(*owner()->dataProvider(), index()) : "");
}

Point LabelItemRenderer::layOutParts() {
    // The third inset is room for the chevron: in a row of 200 the label ends at 180 at most, and
    // the chevron stands at 190.
    const double margins = (_drillDown ? 3 : 2) * inset;
    // The label's own width may still carry the last limit, so the text is measured afresh.
    const Point natural{std::ceil(_label->widthOf(_label->text())) + margins, Theme::current().rowHeight};
    _label->limitWidth(sizeOr(natural).x - margins);
    _label->setHeight(sizeOr(natural).y - separator);
    return natural;
}

void LabelItemRenderer::drawBackground(Renderer& renderer) {
    const Theme& theme = Theme::current();
    const bool lit = pressed() || selected();
    const Color ink = lit ? theme.darkTextColor : theme.textColor;
    _label->setColor(ink);
    (lit ? theme.rowSelected : theme.row).draw(renderer, {0, 0, size().x, size().y - separator});
    if (_drillDown) drawChevron(renderer, {size().x - inset, size().y / 2}, 0, ink);
}

}  // namespace trx::ui
