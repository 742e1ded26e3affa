/*
 * Keeps the user's settings, counters and driver locks in separate stores, and owns the PlayerData
 * with the current selection. The constructor adds defaults and checks what was saved before
 * anything else reads it. The selection is made later, by initPlayerData(), because it needs the
 * default driver, which is chosen with the help of this record.
 */
#include "game/gameData/UserData.hpp"

#include "game/gameData/ParticleSettings.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/datastructure/SavedNumber.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

namespace {

/// Leaves room to count on without overflowing.
constexpr ValidRange validCounter{0, 1'000'000'000};

/// The one field of a driver's entry in the driver locks.
constexpr const char* lockedKey = "locked";

}  // namespace

UserData& UserData::current() {
    auto* user = dynamic_cast<UserData*>(Game::userData());
    if (!user) throw StateError("[UserData] no user record is registered!");
    return *user;
}

UserData::UserData(std::optional<std::string> gameID, std::optional<std::string> userID)
    : AUserData(std::move(gameID), std::move(userID)),
      _driverLocks(userStoreName("_upl")),
      _globalData(userStoreName("_gd")),
      _miscData(userStoreName("_md")) {
    DataStorage& settings = _graphicSettingsData;
    settings.addProperty(GrassSettings::GRASS_SETTING_PROP, GrassSettings::LOW);
    settings.dropUnlessOneOf(GrassSettings::GRASS_SETTING_PROP, {1, 2, 3, 4}, "a grass setting from 1 to 4");
    const ValueList particles{ParticleSettings::PARTICLES_OFF, ParticleSettings::PARTICLES_MEDIUM,
                              ParticleSettings::PARTICLES_HIGH};
    for (const char* key : {ParticleSettings::SHOW_OPPONENT_SMOKE_PROP, ParticleSettings::PARTICLES_SETTING_PROP}) {
        settings.addProperty(key, ParticleSettings::PARTICLES_MEDIUM);
        settings.dropUnlessOneOf(key, particles, "a particle setting of 0, 2 or 4");
    }
    settings.addProperty(FPS_SETTING_PROP, FPS_60);
    settings.dropUnlessOneOf(FPS_SETTING_PROP, {FPS_30, FPS_40, FPS_60, FPS_FRIM}, "a frame rate setting");

    _globalData.addDefaultValue(Key::APLICATION_STARTS, false);  // reads as 0
    dropUnlessWithin(_globalData, Key::APLICATION_STARTS, validCounter);
    // Kept out of the counters' loop: milliseconds since 1970 pass 1,000,000,000 within twelve
    // days, so validCounter would refuse a real time.
    _globalData.addProperty(Key::APLICATION_FIRST_TIME_START, 0);
    for (const char* counter : {Key::APLICATION_TIME_STAMP, Key::GAME_PLAYS, Key::PAY_TO_CONTINUE_USED,
                                Key::COLLECT_VIDEO_COINS, Key::COLLECT_VIDEO_GEMS}) {
        addWholeNumber(_globalData, counter, 0, validCounter);
    }
    _globalData.addProperty(Key::RATE_PROMPT_PERMANENTLY_OFF, false);
    _globalData.addProperty(Key::DEFAULT_PLAYER, "");
    // Empty is valid here and means that no starter has been drawn yet.
    if (const std::string driver = defaultPlayer(); !driver.empty() && !DriverPresets::exists(driver)) {
        _globalData.setAside(Key::DEFAULT_PLAYER, "the id of a driver");
    }

    // Copies the keys, since dropUnless() may remove an entry during the loop.
    for (const std::string& driver : std::vector(_driverLocks.keys())) {
        _driverLocks.dropUnless(driver, Value::Kind::Map);
        const Value entry = _driverLocks.stored(driver);
        if (entry.isMap() && entry.members().contains(lockedKey) && !entry[lockedKey].isFlag()) {
            // entry shares the stored map, so the erase below takes effect in the store. The value
            // is kept aside first, while it is still there.
            _driverLocks.keepAside(driver + "." + lockedKey, entry[lockedKey], "a flag", "the driver's price decides");
            entry.members().erase(lockedKey);
        }
    }
    for (const std::string& app : std::vector(_miscData.keys())) _miscData.dropUnlessOneOf(app, {0, 1}, "0 or 1");
}

// Defined here, where PlayerData is a complete type, as unique_ptr needs in order to delete it.
UserData::~UserData() = default;

void UserData::setRatePromptPermanentlyOff(bool value) {
    _globalData.set(Key::RATE_PROMPT_PERMANENTLY_OFF, value);
    _globalData.flushData();
}

void UserData::setDefaultPlayer(std::string_view driverID) {
    _globalData.set(Key::DEFAULT_PLAYER, driverID);
    // Saved at once, so a starter drawn on a first start is found again even if the start count
    // was never saved.
    _globalData.flushData();
}

Value UserData::getDriverDataObject(std::string_view playerID) {
    // A value that is not a map has to go first, so that the next line can put an empty map in its
    // place.
    _driverLocks.dropUnless(playerID, Value::Kind::Map);
    if (!_driverLocks.has(playerID)) _driverLocks.set(playerID, Value::map());
    return _driverLocks.get(playerID);
}

void UserData::savePlayerData() {
    // Clears away the empty maps that getDriverDataObject() makes for drivers that were only
    // looked up.
    _driverLocks.clearEmptyObjects();
    _driverLocks.flushData();
}

void UserData::initPlayerData() {
    // Replacing an existing PlayerData would leave references from playerData() dangling.
    if (!_playerData) _playerData = std::make_unique<PlayerData>();
}

PlayerData& UserData::playerData() const {
    if (!_playerData) throw StateError("[UserData] initPlayerData() has not been called!");
    return *_playerData;
}

void UserData::clearData() {
    AUserData::clearData();
    // The selection's store is not in getDataStorages(), so it is cleared separately.
    if (_playerData) _playerData->clearAll();
}

std::vector<DataStorage*> UserData::getDataStorages() {
    auto stores = AUserData::getDataStorages();
    // _driverLocks is left out because bought drivers must survive clearData(); savePlayerData()
    // writes it.
    stores.insert(stores.end(), {&_globalData, &_miscData});
    return stores;
}

}  // namespace trx
