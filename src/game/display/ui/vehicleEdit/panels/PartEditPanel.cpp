#include "game/display/ui/vehicleEdit/panels/PartEditPanel.hpp"

#include "game/display/ui/vehicleEdit/panels/PartForms.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

PartEditPanel::StyleProvider& PartEditPanel::globalStyleProvider() {
    struct Holder {
        StyleProvider provider;
    };
    return singleton<Holder>().provider;
}

void PartEditPanel::initialize() {
    content().setLayout(ui::Layout::column(ui::Alignment::End, 10).padded({.top = 10, .right = 10, .bottom = 10}));
    header().leftItems().addChild(
        make<ui::Button>("Cancel", Callback<>{this, &PartEditPanel::cancel}, ui::Button::Style::Back));
    setBackButtonHandler({this, [this] { dispatchEvent(COMPLETE); }});

    _part = panelSharedData->currentPart;
    if (!_part) return;
    panelSharedData->dispatchPartSelected(_part->objectID);
    addRows();
    if (!dynamic_cast<ExhaustDefinition*>(_part.get())) {
        header().setCenterItem(make<ui::Button>("Delete", Callback<>{this, &PartEditPanel::deletePart}));
    }
    header().rightItems().addChild(make<ui::Button>("Save", Callback<>{this, &PartEditPanel::save}));
    if (globalStyleProvider()) globalStyleProvider()(*this);
}

void PartEditPanel::addRows() {
    const PartForm form = formOf(*_part);
    for (const PartField& field : form.fields) {
        content().addChild(_rows.emplace_back(FieldRow::of(field, *panelSharedData->vehicleDef)).item);
    }
    if (!form.shapesButtonAt) return;
    const auto button = content().addChildAt(make<ui::Button>("edit shapes"), static_cast<int>(*form.shapesButtonAt));
    button->triggered.add(this, [this] { dispatchEvent(SHAPE_EDIT, true); });
}

void PartEditPanel::save() {
    for (const FieldRow& row : _rows) row.save();
    panelSharedData->vehicleDef->saveData();
    panelSharedData->dispatchPartChange(_part->objectID);
}

void PartEditPanel::deletePart() {
    panelSharedData->vehicleDef->removePartDef(*_part);
    panelSharedData->vehicleDef->saveData();
    panelSharedData->dispatchPartChange(_part->objectID);
    panelSharedData->currentPart = nullptr;
    cancel();
}

void PartEditPanel::cancel() {
    panelSharedData->dispatchPartSelected(std::nullopt);
    dispatchEvent(COMPLETE);
}

}  // namespace trx
