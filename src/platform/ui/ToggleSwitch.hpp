#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/TapDetector.hpp"

namespace trx::ui {

/// An on-off switch that a tap throws over. Off at first.
class ToggleSwitch : public Control {
public:
    bool isSelected() const { return _selected; }
    void setIsSelected(bool selected);

    Signal<> changed;

protected:
    void construct() override;
    Point layOut() override;
    void drawBackground(Renderer& renderer) override;

private:
    void slideOver();

    bool _selected = false;
    double _thumb = 0;  // 0 at the left, 1 at the right
    TapDetector _tap{*this};
};

}  // namespace trx::ui
