#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/LabeledPointEditItem.hpp"
#include "game/objects/vehicle/definitions/geometry/GeometryDefinition.hpp"

namespace trx {

/// One collision shape in the shapes editor: a title with a delete button, the offset, then the rows of its kind.
class ShapeEditItem : public EditItem {
public:
    static constexpr const char* CIRCLE = GeometryDefinition::CIRCLE;
    static constexpr const char* RECTANGLE = GeometryDefinition::RECTANGLE;
    static constexpr const char* POLYGON = GeometryDefinition::POLYGON;

    std::string_view shapeType() const { return _shapeType; }
    ui::Button& deleteBtn() const { return *_deleteButton; }

    /// A new record of the item's kind, filled from its rows.
    virtual std::shared_ptr<GeometryDefinition> toDefinition() const = 0;

    /// Carries the propertyID and the item, which it is for the owner to remove.
    Signal<const std::string&, ShapeEditItem&> onDelete_Sig;

protected:
    ShapeEditItem(const char* shapeType, const char* title);
    void construct() override;

    void setFromGD(const GeometryDefinition& shape) { _offset->setFrom(shape.offset); }
    void saveToGD(GeometryDefinition& shape) const { _offset->saveTo(shape.offset); }

    template <class Definition, class Item>
    static std::shared_ptr<GeometryDefinition> savedFrom(const Item& item) {
        auto shape = std::make_shared<Definition>();
        item.saveTo(*shape);
        return shape;
    }

private:
    const char* _shapeType;
    const char* _title;
    Ref<ui::Button> _deleteButton;
    Ref<LabeledPointEditItem> _offset;
};

}  // namespace trx
