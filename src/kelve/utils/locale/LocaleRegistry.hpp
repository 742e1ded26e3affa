#pragma once

#include <string_view>

namespace trx {

/// The script and region that a language tag implies. All codes are in lower case; unknown ones give the empty text.
class LocaleRegistry {
public:
    static std::string_view getScriptByLang(std::string_view lang);
    static std::string_view getScriptByLangAndRegion(std::string_view lang, std::string_view region);
    static std::string_view getDefaultRegionForLangAndScript(std::string_view lang, std::string_view script);
};

}  // namespace trx
