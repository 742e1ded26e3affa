#pragma once

#include "platform/ui/Skin.hpp"

namespace trx::ui {

/// The look of the kit's controls: dark metal with an amber accent. Lengths are in stage points, so the controls
/// follow the screen's density as everything else on the stage does.
struct Theme {
    /// The default theme until another is installed.
    static const Theme& current();
    static void install(const Theme& theme);

    double fontSize = 9;
    double titleFontSize = 10;
    Color textColor = 0xF0F0F0;
    /// On the accent, and in a text input.
    Color darkTextColor = 0x16181B;
    Color promptColor = 0x62666C;
    Color accentColor = 0xFFC455;

    double controlHeight = 22;
    double rowHeight = 26;
    double headerHeight = 32;
    /// Between a control's edge and its text.
    double padding = 5;

    Skin button{.top = 0x6A717B, .bottom = 0x4A5058, .radius = 4, .border = 0x16181B};
    Skin buttonDown{.top = 0xE8961C, .bottom = 0xFFB83D, .radius = 4, .border = 0x16181B};
    Skin input{.top = 0xD2D4D7, .bottom = 0xE9EAEC, .radius = 3, .border = 0x16181B};
    Skin focusRing{.top = 0xFFB02E, .radius = 3};
    Skin switchOff{.top = 0x16181B, .bottom = 0x2A2E34, .radius = 8, .border = 0x6A717B};
    Skin switchOn{.top = 0xE8961C, .bottom = 0xFFB83D, .radius = 8, .border = 0x16181B};
    Skin switchThumb{.top = 0xFFFFFF, .bottom = 0xC9CCD1, .radius = 8};
    Skin header{.top = 0x424750, .bottom = 0x272A30};
    Skin row{.top = 0x484D56, .bottom = 0x41464E};
    Skin rowSelected{.top = 0xFFB83D, .bottom = 0xE8961C};
    Skin popup{.top = 0x16181B, .radius = 3, .border = 0xFFB02E};
    std::optional<Skin> listBackground = Skin{.top = 0x23262B};
    Skin scrollBar{.top = 0xFFFFFF, .radius = 2, .alpha = 0.55};
};

}  // namespace trx::ui
