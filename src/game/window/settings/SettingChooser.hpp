#pragma once

#include "kelve/window/MultipleChoiceSettings.hpp"

#include <span>

namespace trx {

/// One of the user's graphics settings and its presets, from the fastest to the finest.
struct GraphicSetting {
    struct Preset {
        /// Stored as a number if it reads as one.
        const char* id;
        const char* title;
        const char* description;
    };

    static const GraphicSetting grass;
    static const GraphicSetting fps;
    static const GraphicSetting particles;
    static const GraphicSetting opponentParticles;

    std::string storedId() const;
    /// Null if the stored value is none of the presets.
    const Preset* storedPreset() const;

    const char* key;
    std::span<const Preset> presets;
};

/// The chooser of a graphics setting.
class SettingChooser : public MultipleChoiceSettings {
protected:
    explicit SettingChooser(const GraphicSetting& setting) : _setting(setting) {}

    void initializeData() override;
    void onSave() override;

private:
    const GraphicSetting& _setting;
};

struct GrassSettingsWindow : SettingChooser {
    GrassSettingsWindow() : SettingChooser(GraphicSetting::grass) {}
};

struct FPSSettingsWindow : SettingChooser {
    FPSSettingsWindow() : SettingChooser(GraphicSetting::fps) {}
};

struct ParticlesSettingsWindow : SettingChooser {
    ParticlesSettingsWindow() : SettingChooser(GraphicSetting::particles) {}

protected:
    void onSave() override;
};

struct OpponentParticlesSettingsWindow : SettingChooser {
    OpponentParticlesSettingsWindow() : SettingChooser(GraphicSetting::opponentParticles) {}
};

}  // namespace trx
