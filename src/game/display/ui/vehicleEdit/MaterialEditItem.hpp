/*
 * Shows a material as a column of number rows. Values move when the owner asks: setFrom() fills
 * the rows and saveTo() writes them all back.
 */
#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/NumberEditItem.hpp"
#include "game/objects/vehicle/definitions/bodies/MaterialDef.hpp"

namespace trx {

/// A caption over the five numbers of a material.
class MaterialEditItem : public LabeledEditItem {
public:
    MaterialEditItem() : LabeledEditItem(ui::Layout::column(ui::Alignment::End, gap), "Material") {}

    void setFrom(const MaterialDef& material);
    void saveTo(MaterialDef& material) const;

protected:
    void construct() override;

private:
    // Ties a stepper to the number it edits, but to no particular material.
    struct Row {
        double MaterialDef::*field;
        Ref<NumberEditItem> item;
    };

    std::vector<Row> _rows;
};

}  // namespace trx
