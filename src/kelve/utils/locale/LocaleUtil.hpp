#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trx {

class LocaleUtil {
public:
    /// The app's locales that suit the preferences or the fallback, best first. For each preference: itself, its
    /// ancestors, then its siblings. With `addAll` the others follow.
    static std::vector<std::string> sortLanguagesByPreference(const std::vector<std::string>& appLocales,
                                                              const std::vector<std::string>& systemPreferences,
                                                              std::string_view ultimateFallbackLocale = {},
                                                              bool addAll = false);
};

}  // namespace trx
