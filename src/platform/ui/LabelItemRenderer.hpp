#pragma once

#include "platform/ui/ItemRenderer.hpp"

#include <functional>

namespace trx::ui {

class Label;

/// Gives the text to show for one record of a collection.
using LabelFunction = std::function<std::string(const ListCollection&, int index)>;

/// Shows one field of records of one type.
template <class Record>
LabelFunction labelField(std::string Record::*field) {
    return [field](const ListCollection& collection, int index) {
        const Record* record = collection.itemAt<Record>(index);
        return record ? record->*field : std::string();
    };
}

/// The ordinary row of a list: a label, lit while it is pressed or selected, and an arrow if it leads further.
class LabelItemRenderer : public ItemRenderer {
public:
    explicit LabelItemRenderer(LabelFunction labelOf, bool drillDown = false)
        : _labelOf(std::move(labelOf)), _drillDown(drillDown) {}

protected:
    void initialize() override;
    void commitData() override;
    Point layOutParts() override;
    void drawBackground(Renderer& renderer) override;

private:
    LabelFunction _labelOf;
    bool _drillDown;
    Ref<Label> _label;
};

}  // namespace trx::ui
