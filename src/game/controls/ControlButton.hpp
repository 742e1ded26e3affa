#pragma once

#include "game/controls/ControlButtonView.hpp"
#include "platform/scene/VirtualButton.hpp"

#include <vector>

namespace trx {

/// An invisible touch area that holds an input action from the moment a finger lands on it until the last one lifts,
/// wherever they have slid to. Without an action it serves as a large tap area. Its owner adds buttonView() to the
/// display list and keeps the button; disposing the button disposes the view.
class ControlButton : public VirtualButton {
public:
    static Ref<ControlButtonView> defaultControlButtonView();

    explicit ControlButton(std::string name, Ref<ControlButtonView> view = nullptr, VirtualButtonParams params = {});

    ControlButtonView* buttonView() const { return _view; }
    bool visible() const { return _view->visible(); }
    void setVisible(bool visible) { _view->setVisible(visible); }
    bool showTouchArea() const { return _showTouchArea; }
    /// Once shown, the area stays.
    void setShowTouchArea(bool show);

    /// Both run after the action has been switched.
    Callback<Touch&> onTouchBeginCallback;
    Callback<Touch&> onTouchEndCallback;

protected:
    void construct() override;
    void onDispose() override;

private:
    void handleTouch(Touch& touch);

    Ref<ControlButtonView> _view;
    std::vector<int> _fingers;
    bool _showTouchArea = false;
};

}  // namespace trx
