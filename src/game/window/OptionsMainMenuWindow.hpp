#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

/// The menus' options: the sound button.
class OptionsMainMenuWindow : public ABasicExternalWindow {
public:
    explicit OptionsMainMenuWindow(Value params = {});

protected:
    void initialize() override;
};

}  // namespace trx
