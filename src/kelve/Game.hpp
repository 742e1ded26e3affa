#pragma once

#include "platform/core/Object.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trx {

class AUserData;
class LocaleManager;

/// Where every part of the game finds what the start-up has made. A slot is null until it is set.
class Game {
public:
    static AUserData* userData();
    static void setUserData(Ref<AUserData> userData);

    static LocaleManager* localeManager();
    static void setLocales(Ref<LocaleManager> localeManager);
    /// A text of the bundle "locale" in the player's language; empty if no loaded language has it.
    static std::string text(std::string_view key, const std::vector<std::string>& parameters = {});
};

}  // namespace trx
