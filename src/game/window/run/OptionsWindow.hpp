#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

/// The pause window of a run: give up, or change the sound setting.
class OptionsWindow : public ABasicExternalWindow {
public:
    using ABasicExternalWindow::ABasicExternalWindow;

protected:
    void initialize() override;

private:
    void surrender();
};

}  // namespace trx
