#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Button;
class NineSliceImage;
class TextField;

/// The plain window of the engine's default views: a grid of displays over a row with a "Back" button and a title.
class GridWindow : public ExternalWindow {
public:
    /// The button of the default views: a text on a small yellow square.
    static Ref<Button> plainButton(std::string text, std::string id);

    /// Lays the window out, and centres it on the stage.
    void resetGraphics();
    /// Goes behind everything, in place of the previous one.
    void setBackground(Ref<NineSliceImage> background);
    const std::vector<Ref<DisplayObject>>& displayObjects() const { return _displayObjects; }

    int gridWidth = 5;  ///< in columns
    int offsetX = 10;
    int offsetY = 10;
    int spacingX = 5;
    int spacingY = 5;
    /// The smallest area that the grid is given, and whether a smaller grid is centred in it.
    int minWidth = 150;
    int minHeight = 100;
    bool alignToCenter = true;

protected:
    explicit GridWindow(std::string title) : _title(std::move(title)) {}

    /// Overrides add their displays first.
    void initialize() override;
    /// Makes the close button; null for none.
    virtual Ref<Button> createButton();
    void onDispose() override;

    void addDisplay(Ref<DisplayObject> display);

    Ref<TextField> windowNameTF;
    Ref<Button> closeBtn;

private:
    /// Gives the size of the grid's area.
    Point layOutGrid();

    std::string _title;
    std::vector<Ref<DisplayObject>> _displayObjects;
    Ref<NineSliceImage> _background;
};

}  // namespace trx
