#pragma once

#include "game/gameData/GlobalDataPropIDs.hpp"
#include "kelve/utils/datastructure/AUserData.hpp"

namespace trx {

class PlayerData;

/// The user's counters, graphics settings, bought drivers and current selection.
class UserData : public AUserData {
    using Key = GlobalDataPropIDs;

public:
    static constexpr const char* FPS_SETTING_PROP = "fpsSett";
    static constexpr const char* FPS_30 = "30 Fps";
    static constexpr const char* FPS_40 = "40 Fps";
    static constexpr const char* FPS_60 = "60 Fps";
    static constexpr const char* FPS_FRIM = "FRIM";

    /// The record that is registered in Game. Throws a StateError before startPlayerProgress().
    static UserData& current();

    UserData(std::optional<std::string> gameID, std::optional<std::string> userID);
    ~UserData() override;

    // These setters do not flush; their values go out with the next flush of the store.

    int applicationStarts() { return _globalData.integer(Key::APLICATION_STARTS); }
    void setApplicationStarts(int value) { _globalData.set(Key::APLICATION_STARTS, value); }
    /// Milliseconds since the Unix epoch.
    double timeFirstRun() { return _globalData.number(Key::APLICATION_FIRST_TIME_START); }
    void setTimeFirstRun(double value) { _globalData.set(Key::APLICATION_FIRST_TIME_START, value); }
    /// Minutes that the game has been running, over all starts.
    int applicationTimeStamp() { return _globalData.integer(Key::APLICATION_TIME_STAMP); }
    void setApplicationTimeStamp(int value) { _globalData.set(Key::APLICATION_TIME_STAMP, value); }
    int gamesPlayed() { return _globalData.integer(Key::GAME_PLAYS); }
    void setGamesPlayed(int value) { _globalData.set(Key::GAME_PLAYS, value); }
    int payToContinueUsed() { return _globalData.integer(Key::PAY_TO_CONTINUE_USED); }
    void setPayToContinueUsed(int value) { _globalData.set(Key::PAY_TO_CONTINUE_USED, value); }
    /// Runs since the last video that paid coins, or gems.
    int collectVideoCoins() { return _globalData.integer(Key::COLLECT_VIDEO_COINS); }
    void setCollectVideoCoins(int value) { _globalData.set(Key::COLLECT_VIDEO_COINS, value); }
    int collectVideoGems() { return _globalData.integer(Key::COLLECT_VIDEO_GEMS); }
    void setCollectVideoGems(int value) { _globalData.set(Key::COLLECT_VIDEO_GEMS, value); }

    // These two flush.

    bool ratePromptPermanentlyOff() { return _globalData.flag(Key::RATE_PROMPT_PERMANENTLY_OFF); }
    void setRatePromptPermanentlyOff(bool value);
    /// The starter driver that this player got for free; empty until one is drawn.
    std::string defaultPlayer() { return _globalData.text(Key::DEFAULT_PLAYER); }
    void setDefaultPlayer(std::string_view driverID);

    /// Whether banner adverts show.
    bool adsEnabled() const { return false; }

    DataStorage& globalData() { return _globalData; }
    /// The partner apps whose install reward has been paid.
    DataStorage& miscData() { return _miscData; }

    /// A driver's saved map, made on demand. Change it in place, then call savePlayerData().
    Value getDriverDataObject(std::string_view playerID);
    void savePlayerData();

    /// Call it once the default driver is chosen. Later calls do nothing.
    void initPlayerData();
    /// Throws a StateError before initPlayerData().
    PlayerData& playerData() const;

    /// Spares the bought drivers and the balances.
    void clearData() override;

protected:
    std::vector<DataStorage*> getDataStorages() override;

private:
    DataStorage _driverLocks;
    DataStorage _globalData;
    DataStorage _miscData;
    std::unique_ptr<PlayerData> _playerData;
};

}  // namespace trx
