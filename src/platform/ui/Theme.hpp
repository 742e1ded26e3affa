#pragma once

#include "platform/ui/Skin.hpp"

namespace trx::ui {

/// The look of the kit's controls: dark metal with an amber accent. Lengths are in stage points, so the controls
/// follow the screen's density as everything else on the stage does.
struct Theme {
    /// The default theme until another is installed.
    static const Theme& current();
    static void install(const Theme& theme);

    std::optional<Skin> listBackground = Skin{.top = 0x23262B};
    Skin scrollBar{.top = 0xFFFFFF, .radius = 2, .alpha = 0.55};
};

}  // namespace trx::ui
