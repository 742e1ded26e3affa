#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Button;
class NineSliceImage;

/// The frame of most dialogs: a panel with a close button over its top right corner. A subclass's initialize() builds
/// its content into `graphics`, calls updateBackground(), then this class's initialize(), then centerGraphics().
class ABasicExternalWindow : public ExternalWindow {
public:
    using ExternalWindow::ExternalWindow;

    /// Sizes the panel, and moves the close button to its corner.
    virtual void updateBackground(int width, int height);

protected:
    /// What a button shows: a texture by name, any display object, or nothing.
    struct ButtonIcon {
        ButtonIcon(std::nullptr_t) {}
        ButtonIcon(std::string_view textureName);
        ButtonIcon(const char* textureName) : ButtonIcon(std::string_view(textureName)) {}
        ButtonIcon(const std::string& textureName) : ButtonIcon(std::string_view(textureName)) {}
        template <class T>
        ButtonIcon(const Ref<T>& icon) : object(icon) {}

        Ref<DisplayObject> object;
    };

    void construct() override;
    /// Puts the close button on top of the content.
    void initialize() override;

    /// Replaces the panel.
    void setBackground(Ref<NineSliceImage> background);

    // Each makes a button as a child of the window; the caller moves it into `graphics`. With `releaseEventEnabled`, a
    // release is the game event `buttonID`.

    Ref<Button> o_createSmallestButton(ButtonIcon icon, bool releaseEventEnabled = true,
                                       std::string buttonID = "default");
    Ref<Button> o_createSmallButton(ButtonIcon icon, bool releaseEventEnabled = true, std::string buttonID = "default");
    Ref<Button> o_createMediumButton(ButtonIcon icon, bool releaseEventEnabled = true,
                                     std::string buttonID = "default");
    Ref<Button> o_createButton(ButtonIcon icon, std::string_view btnTexture, bool releaseEventEnabled = true,
                               std::string buttonID = "default");

    Ref<Button> closeBtn;
    Ref<NineSliceImage> _background;
};

}  // namespace trx
