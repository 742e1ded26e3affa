/*
 * Defines the presets of the graphics settings and the window logic that lets the player pick one.
 * A GraphicSetting ties a storage key to its presets and translates the stored value back into one
 * of them. SettingChooser fills its list from that, selects the stored preset, and on saving
 * writes the chosen id under the same key. Ids are text in the code but may be numbers in storage,
 * so reading and writing both convert.
 */
#include "game/window/settings/SettingChooser.hpp"

#include "game/display/fx/ParticleController.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/gameData/ParticleSettings.hpp"
#include "game/gameData/UserData.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/NineSliceImage.hpp"

#include <algorithm>

namespace trx {

namespace {

using Preset = GraphicSetting::Preset;

// Ids are what gets stored, so changing one orphans the values that players have already saved.
// The first entry is also the fallback selection, here "Low".
constexpr Preset grassPresets[] = {
    {"1", "Low", "Grass is turned off."},
    {"2", "Medium", "Grass is displayed but not animated."},
    {"3", "High", "Grass is displayed and influenced by wind."},
    {"4", "Ultra", "Grass is displayed and influenced by wind and objects."},
};

constexpr Preset fpsPresets[] = {
    {UserData::FPS_30, UserData::FPS_30,
     "The game will update only 30 times per second. Use this setting if the game doesn't run smoothly."},
    {UserData::FPS_40, UserData::FPS_40, "The game will update 40 times per second."},
    {UserData::FPS_60, UserData::FPS_60,
     "The game will update 60 times per second. This means smoother animation and more precise physics."},
    {UserData::FPS_FRIM, UserData::FPS_FRIM,
     "(Frame Rate independent Movement) The game will try to dynamically change physical simulation according to "
     "current fps. The fps can fluctuate between 30-60 fps, the physics simulation will be set to interval border "
     "values when fps gets outside this interval"},
};

constexpr Preset particlePresets[] = {
    {"0", "Off", "Particles are turned off."},
    {"2", "Medium", "Particles are turned on. Medium amount of particles will be visible."},
    {"4", "High", "Particles are turned on. High amount of particles will be visible."},
};

constexpr Preset opponentPresets[] = {
    {"0", "Off", "Particles are turned off for opponent vehicles."},
    {"2", "Medium", "Particles are turned on for opponent vehicles. Medium amount of particles will be visible."},
    {"4", "High", "Particles are turned on for opponent vehicles. High amount of particles will be visible."},
};

}  // namespace

// Each span points at an array above without copying it; the arrays last as long as the program.
const GraphicSetting GraphicSetting::grass{GrassSettings::GRASS_SETTING_PROP, grassPresets};
const GraphicSetting GraphicSetting::fps{UserData::FPS_SETTING_PROP, fpsPresets};
const GraphicSetting GraphicSetting::particles{ParticleSettings::PARTICLES_SETTING_PROP, particlePresets};
const GraphicSetting GraphicSetting::opponentParticles{ParticleSettings::SHOW_OPPONENT_SMOKE_PROP, opponentPresets};

// Undoes the conversion of onSave(): a stored number 2 comes back as "2", ready to be compared
// with the preset ids.
std::string GraphicSetting::storedId() const {
    const Value stored = UserData::current().graphicSettingsData().get(key);
    return stored.isNumber() ? toText(stored.number()) : stored.text();
}

// Compares the ids by their characters, since one side is a std::string. The pointer leads into
// the constant arrays, so it stays valid.
const Preset* GraphicSetting::storedPreset() const {
    const auto preset = std::ranges::find(presets, storedId(), &Preset::id);
    return preset == presets.end() ? nullptr : &*preset;
}

void SettingChooser::initializeData() {
    setCloseOnBarrierClick(false);
    setBackground(AAssets::getScale9Image(Scale9Aliases::SCREWED), 0xFFFFFF);
    for (const auto& preset : _setting.presets) addPreset(preset.id, preset.title, preset.description);
    // An unknown stored value selects the first preset, but storage keeps the old value until the
    // player saves. The presets are added before this, so the selected id is one of those listed.
    currentPreset = _setting.storedPreset() ? _setting.storedId() : _setting.presets.front().id;
    updatePresetInfo();
    centerGraphics();
}

// An id that reads as a number is stored as one, so "4" becomes 4; other ids are stored as text.
// storedId() accepts both forms.
void SettingChooser::onSave() {
    DataStorage& settings = UserData::current().graphicSettingsData();
    const std::optional<double> number = parseNumber(currentPreset);
    settings.set(_setting.key, number ? Value(*number) : Value(currentPreset));
    settings.flushData();
}

// Stores first, so that the new choice is in the settings when the particle controller applies its
// quality. The other choosers here only store.
void ParticlesSettingsWindow::onSave() {
    SettingChooser::onSave();
    ParticleController::applyQualitySetting();
}

}  // namespace trx
