#include "kelve/Game.hpp"

#include "kelve/utils/locale/LocaleManager.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct GameSlots {
    Ref<AUserData> userData;
    Ref<LocaleManager> localeManager;
};

GameSlots& slots() {
    return singleton<GameSlots>();
}

}  // namespace

AUserData* Game::userData() {
    return slots().userData;
}

void Game::setUserData(Ref<AUserData> userData) {
    slots().userData = std::move(userData);
}

LocaleManager* Game::localeManager() {
    return slots().localeManager;
}

void Game::setLocales(Ref<LocaleManager> localeManager) {
    slots().localeManager = std::move(localeManager);
}

std::string Game::text(std::string_view key, const std::vector<std::string>& parameters) {
    return localeManager() ? localeManager()->getString("locale", key, parameters) : "";
}

}  // namespace trx
