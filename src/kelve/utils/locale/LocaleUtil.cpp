/*
 * Ranks the app's locales against a list of preferences. Both lists are normalized for comparison,
 * while a map leads back to the app's own spelling. Each match is taken out of that map as it
 * joins the result, so later and looser matches can't repeat it.
 */
#include "kelve/utils/locale/LocaleUtil.hpp"

#include "kelve/utils/locale/LocaleId.hpp"

#include <algorithm>

namespace trx {

namespace {

using Tags = std::vector<std::string>;

Tags normalized(Tags tags) {
    for (std::string& tag : tags) tag = LocaleId::normalized(tag);
    return tags;
}

}  // namespace

Tags LocaleUtil::sortLanguagesByPreference(const Tags& appLocales, const Tags& systemPreferences,
                                           std::string_view ultimateFallbackLocale, bool addAll) {
    const Tags locales = normalized(appLocales);
    Tags preferences = normalized(systemPreferences);
    const std::string fallback = LocaleId::normalized(ultimateFallbackLocale);
    // The fallback is just a last preference, so its ancestors and siblings count too; if already
    // listed, it keeps its earlier rank.
    if (!fallback.empty() && std::ranges::count(preferences, fallback) == 0) preferences.push_back(fallback);

    // Of two app spellings with one normalized form, the later wins.
    std::map<std::string, std::string> untaken;
    for (std::size_t index = 0; index < locales.size(); ++index) untaken[locales[index]] = appLocales[index];

    Tags result;
    const auto promote = [&](const std::string& tag) {
        if (const auto entry = untaken.extract(tag)) result.push_back(entry.mapped());
    };
    const auto promoteSiblings = [&](const LocaleId& wanted, const Tags& candidates) {
        for (const std::string& tag : candidates) {
            if (LocaleId::fromString(tag).isSiblingOf(wanted)) promote(tag);
        }
    };

    for (const std::string& preference : preferences) {
        const LocaleId wanted = LocaleId::fromString(preference);
        promote(preference);
        promote(wanted.toString());
        for (LocaleId ancestor = wanted; ancestor.transformToParent();) promote(ancestor.toString());
        // Siblings that are preferences themselves come first, in the order of preference, before
        // the app's remaining ones.
        promoteSiblings(wanted, preferences);
        promoteSiblings(wanted, locales);
    }
    if (addAll) std::ranges::for_each(locales, promote);
    return result;
}

}  // namespace trx
