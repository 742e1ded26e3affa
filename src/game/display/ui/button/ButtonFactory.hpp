#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

/// The game's usual button: one plate for all states, something centred on it, a click on release and no hover.
/// A release raises the game event `id`; without an id it raises none, and the owner sets a release callback.
class ButtonFactory {
public:
    // Plates.
    static constexpr const char* SMALLEST = "btn_nejmensi_bg";  ///< 40x40
    static constexpr const char* SMALL = "btn_maly_bg1";        ///< 70x70
    static constexpr const char* MEDIUM = "btn_stredni_bg1";    ///< 150x70

    /// How a plate answers a press. As its up texture alone it shrinks; as the texture of all three states it shows
    /// the same plate at full size.
    enum class Press { Shrinks, Stays };

    /// The empty name is no plate.
    static Ref<Button> create(std::string_view plate, Ref<DisplayObject> icon, std::string id = {},
                              Press press = Press::Shrinks);
    static Ref<Button> withIcon(std::string_view plate, std::string_view iconTexture, std::string id = {},
                                Press press = Press::Shrinks);
    /// The caption is one white line, made smaller if the plate is too narrow for it.
    static Ref<Button> withCaption(std::string_view plate, std::string_view caption, std::string id = {},
                                   Press press = Press::Shrinks, double fontSize = 24);

    /// Gives any other button the usual manners: the click, and no hover.
    static void dress(Button& button);
};

}  // namespace trx
