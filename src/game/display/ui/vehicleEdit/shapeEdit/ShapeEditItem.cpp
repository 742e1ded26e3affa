/*
 * Builds the part that the editors of all shape kinds share, a title row and the offset; a
 * subclass calls this construct first, so its own rows come below.
 */
#include "game/display/ui/vehicleEdit/shapeEdit/ShapeEditItem.hpp"

#include "platform/ui/Theme.hpp"

namespace trx {

// Only the pointers are kept, so both texts must outlive the item, as string literals do.
ShapeEditItem::ShapeEditItem(const char* shapeType, const char* title)
    : EditItem(ui::Layout::column(ui::Alignment::End, gap)), _shapeType(shapeType), _title(title) {}

void ShapeEditItem::construct() {
    EditItem::construct();
    const auto header = addChild(make<ui::LayoutGroup>(ui::Layout::row(ui::Alignment::End, gap)));
    const auto title = header->addChild(make<ui::Label>(_title));
    title->setFontSize(ui::Theme::current().titleFontSize);
    title->setColor(ui::Theme::current().accentColor);
    _deleteButton = header->addChild(make<ui::Button>("delete"));
    // The propertyID is read when the button is pressed, so the owner may set it after
    // construction.
    _deleteButton->triggered.add(this, [this] { onDelete_Sig.dispatch(propertyID, *this); });

    _offset = addChild(LabeledPointEditItem::forField("Offset", "offset"));
    _offset->setFrom({});
}

}  // namespace trx
