#pragma once

#include "game/display/ui/vehicleEdit/panels/FieldRow.hpp"
#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/PanelScreen.hpp"

namespace trx {

/// The form of the current part. Its rows are filled once; only Save writes them back.
class PartEditPanel : public ui::PanelScreen, public EditorPanel {
public:
    static constexpr const char* SHAPE_EDIT = "showShareEdit";

    /// If set, it styles each part editor and shapes editor once that is built.
    using StyleProvider = std::function<void(ui::PanelScreen&)>;
    static StyleProvider& globalStyleProvider();

protected:
    void initialize() override;

private:
    void addRows();
    void save();
    void deletePart();
    void cancel();

    std::shared_ptr<VehiclePartDefinition> _part;  // keeps alive what the rows point into
    std::vector<FieldRow> _rows;
};

}  // namespace trx
