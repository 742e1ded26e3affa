/*
 * Edits a material by way of a table that ties a caption, an ID and a range to a member of
 * MaterialDef. construct() makes a stepper row from each entry, and setFrom() and saveTo() walk
 * those rows in opposite directions, so another number needs just another entry.
 */
#include "game/display/ui/vehicleEdit/MaterialEditItem.hpp"

namespace trx {

namespace {
// The pointer to member lets one loop read and write whichever double a row stands for, in any
// material.
struct MaterialField {
    const char* caption;
    const char* propertyID;
    double MaterialDef::*member;
    ui::NumberRange range;
};

constexpr MaterialField fields[] = {
    {"Elasticity", "elasticity", &MaterialDef::elasticity, {0, 100, 0.01}},
    {"Dynamic Friction", "dynamicFriction", &MaterialDef::dynamicFriction, {-100000, 100000, 0.01}},
    {"Static Friction", "staticFriction", &MaterialDef::staticFriction, {-100000, 100000, 0.01}},
    {"Density", "density", &MaterialDef::density, {0, 100, 0.01}},
    {"Rolling Friction", "rollingFriction", &MaterialDef::rollingFriction, {-10000, 10000, 0.001}},
};
}  // namespace

void MaterialEditItem::construct() {
    LabeledEditItem::construct();
    for (const MaterialField& field : fields) {
        const auto item = addChild(make<NumberEditItem>());
        item->setLabelText(field.caption);
        item->propertyID = field.propertyID;
        // Replaces the whole steps from 0 to 100 that NumberEditItem starts with, before setFrom()
        // brings in a fraction such as 0.35.
        item->stepper().setRange(field.range);
        _rows.push_back({field.member, item});
    }
}

void MaterialEditItem::setFrom(const MaterialDef& material) {
    for (const Row& row : _rows) row.item->stepper().setValue(material.*row.field);
}

void MaterialEditItem::saveTo(MaterialDef& material) const {
    for (const Row& row : _rows) material.*row.field = row.item->stepper().value();
}

}  // namespace trx
