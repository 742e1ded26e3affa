#pragma once

#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Screen.hpp"

namespace trx {

/// A screen of the editor with a header at the top and, at the bottom, a list whose rows lead one screen deeper.
///
/// On a phone the rows have arrows, and the list comes back where it was left, with the chosen row lit while it slides.
class DrillDownScreen : public ui::Screen, public EditorPanel {
public:
    double savedVerticalScrollPosition = 0;
    int savedSelectedIndex = -1;

    void restore(const Value& pushData) override;

protected:
    struct Row {
        std::string label;
        Callback<> choose;
    };

    void construct() override;
    ui::Header& header() const { return *_header; }
    /// Adds the list under the other children, where it takes the rest of the height.
    void addList();
    void setRows(std::vector<Row> rows);
    void dispatchPushEvent(std::string_view type);

private:
    void startListening();
    void onListChanged();

    Ref<ui::Header> _header;
    Ref<ui::List> _list;
};

}  // namespace trx
