#pragma once

#include "kelve/window/ExternalWindow.hpp"

#include <vector>

namespace trx {

class NineSliceImage;
class TextField;

/// Steps through the presets of one setting, from "Performance" to "Quality". The choice counts only on "Save".
class MultipleChoiceSettings : public ExternalWindow {
public:
    using ExternalWindow::ExternalWindow;

    void addPreset(std::string ID, std::string title, std::string description);

protected:
    static constexpr int offsetX = 10;
    static constexpr int offsetY = 10;
    static constexpr int spacingX = 5;
    static constexpr int spacingY = 10;

    void initialize() override;

    /// Sets the background, adds the presets, shows `currentPreset` and centres the window.
    virtual void initializeData();
    /// For an id that is not listed, the texts stay as they are.
    virtual void updatePresetInfo();
    virtual void onSave() {}

    /// Replaces the background and fits it around the controls and their margin; `ink` is the colour of the texts on
    /// it.
    void setBackground(Ref<NineSliceImage> background, Color ink);

    std::string currentPreset;

private:
    struct Preset {
        std::string id;
        std::string title;
        std::string description;
    };

    static double buttonTop();
    Ref<TextField> addText(double width, double height, std::string text, double size);
    /// A plain square, named by the way it steps.
    Ref<DisplayObject> addArrow(int step, const char* name);
    void addButton(const char* caption, Point position, Callback<const std::string&, const Value&> action);
    /// -1 if `currentPreset` is not listed.
    int currentIndex() const;

    std::vector<Preset> _presets;
    std::vector<Ref<TextField>> _texts;
    Ref<TextField> _title;
    Ref<TextField> _description;
    Ref<NineSliceImage> _background;
};

}  // namespace trx
