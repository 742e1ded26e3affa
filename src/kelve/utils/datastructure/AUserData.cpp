/*
 * Opens three stores for a game and a user, and keeps the list of users and their records in the
 * game store. The constructor sets aside stored values of the wrong kind, and construct() then
 * selects the user and creates or loads it. Flushing and clearing reach the stores through the
 * virtual getDataStorages().
 */
#include "kelve/utils/datastructure/AUserData.hpp"

#include "kelve/GraphicSettings.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {
constexpr const char* selectedUserKey = "selectedUser";
constexpr const char* initializedKey = "initialized";
}  // namespace

// The two ids must be initialised before the stores, because userStoreName() reads them. With both
// defaults the achievement store is called "defGame.defUser._achData".
AUserData::AUserData(std::optional<std::string> gameID, std::optional<std::string> userID)
    : _gameID(gameID.value_or("defGame")),
      _currentUserID(userID.value_or("defUser")),
      _gameData(_gameID),
      _achievementData(userStoreName("_achData")),
      _graphicSettingsData(userStoreName("_grsData")) {
    // These checks come before any read, so that construct() can treat the users as a list and
    // isUserInitialized() can treat the record as a map.
    _gameData.dropUnless(usersKey, Value::Kind::List);
    _gameData.dropUnless(selectedUserKey, Value::Kind::Text);
    _gameData.dropUnless(_currentUserID, Value::Kind::Map);
    _graphicSettingsData.addProperty(GraphicSettings::GRAPHIC_PRESET_PROP, GraphicSettings::DEFAULT());
}

void AUserData::construct() {
    Object::construct();
    // The list has to exist before users() is called, since get() throws for a key with neither
    // value nor default.
    if (!_gameData.has(usersKey)) _gameData.set(usersKey, Value::list());
    _gameData.set(selectedUserKey, _currentUserID);
    if (std::ranges::count(users().items(), Value(_currentUserID)) == 0) {
        createNewUser(_currentUserID);
    } else {
        loadUser(_currentUserID);
    }
}

void AUserData::createNewUser(const std::string& userID) {
    // users() hands out the stored list, so appending to it changes the store without a set().
    users().items().emplace_back(userID);
    addUserRecord(userID);
}

void AUserData::loadUser(const std::string&) {}

std::vector<DataStorage*> AUserData::getDataStorages() {
    return {&_gameData, &_achievementData, &_graphicSettingsData};
}

int AUserData::numUsers(const std::string& gameID) {
    // Reads through a temporary DataStorage, so no user has to be selected. A game without a list
    // counts 0.
    const Value users = DataStorage(gameID).stored(usersKey);
    return users.isList() ? static_cast<int>(users.items().size()) : 0;
}

bool AUserData::isUserInitialized(const std::string& userID) {
    // A listed user may lack a record, for example after the constructor set a damaged one aside.
    if (!_gameData.has(userID)) addUserRecord(userID);
    return _gameData.get(userID)[initializedKey].flag();
}

void AUserData::setUserInitialized(const std::string& userID, bool value) {
    if (!_gameData.has(userID)) return;
    // Changes the stored record in place, then writes the game store only.
    _gameData.get(userID).set(initializedKey, value);
    _gameData.flushData();
}

void AUserData::flushData() {
    for (DataStorage* store : getDataStorages()) store->flushData();
}

void AUserData::clearData() {
    for (DataStorage* store : getDataStorages()) store->clearData();
}

std::optional<std::string> AUserData::selectedUser() {
    if (!_gameData.has(selectedUserKey)) return std::nullopt;
    return _gameData.text(selectedUserKey);
}

std::string AUserData::userStoreName(std::string_view suffix) const {
    return fmt::format("{}.{}.{}", _gameID, _currentUserID, suffix);
}

void AUserData::addUserRecord(const std::string& userID) {
    _gameData.set(userID, Value::map({{initializedKey, false}}));
}

}  // namespace trx
