#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"

#include <optional>

namespace trx {

/// The stores of one game and one user. The game store lists the users and remembers the selected one.
class AUserData : public Object {
public:
    AUserData(std::optional<std::string> gameID, std::optional<std::string> userID);

    static int numUsers(const std::string& gameID);

    /// Gives an unknown user a record.
    bool isUserInitialized(const std::string& userID);
    void setUserInitialized(const std::string& userID, bool value);

    /// Both act on every store of getDataStorages().
    virtual void flushData();
    virtual void clearData();
    virtual void print(bool /*withDefaults*/) {}

    /// The stored list itself.
    Value users() { return _gameData.get(usersKey); }
    std::optional<std::string> selectedUser();
    const std::string& gameID() const { return _gameID; }
    const std::string& currentUserID() const { return _currentUserID; }

    DataStorage& gameData() { return _gameData; }
    DataStorage& achievementData() { return _achievementData; }
    DataStorage& graphicSettingsData() { return _graphicSettingsData; }

protected:
    /// Selects the user, and runs createNewUser() or loadUser(). The stores are open by then.
    void construct() override;
    virtual void createNewUser(const std::string& userID);
    virtual void loadUser(const std::string& userID);
    /// A subclass appends the stores that it offers to the public.
    virtual std::vector<DataStorage*> getDataStorages();

    /// "game.user.suffix"; usable in a subclass's member initialisers.
    std::string userStoreName(std::string_view suffix) const;

    std::string _gameID;
    std::string _currentUserID;
    DataStorage _gameData;
    DataStorage _achievementData;
    DataStorage _graphicSettingsData;

private:
    static constexpr const char* usersKey = "users";

    void addUserRecord(const std::string& userID);
};

}  // namespace trx
