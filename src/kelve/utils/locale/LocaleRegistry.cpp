/*
 * Answers from fixed tables which script a language is written in, alone or in a given region, and
 * which region a language and script imply. LocaleId asks in that order to complete a tag, and
 * asks again to see which part a shorter tag can spare. Each lookup goes through its table from
 * the top, returns the first match, and gives an empty view if there is none. Comparison is exact,
 * so arguments must be in lower case. The views returned point at literals and stay valid.
 */
#include "kelve/utils/locale/LocaleRegistry.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>

namespace trx {

namespace {

// The languages are separated by single spaces, as getScriptByLang() splits them there.
struct ScriptUsers {
    std::string_view script;
    std::string_view languages;
};

// Rows are filled by position and all three fields have one type, so a swapped script and region
// would compile and merely never match.
struct Tag {
    std::string_view lang;
    std::string_view script;
    std::string_view region;
};

// Only for languages with a single usual script. With "zh" listed here, canonicalize() would take
// that script and never ask the region, so "zh_tw" could not become "hant" while "zh_cn" becomes
// "hans". In a list that spans several literals, the space at the end of each line keeps "lv" and
// "mg" from merging into one word.
constexpr ScriptUsers scriptsByLanguage[] = {
    {"latn",
     "af ay bs ca ch cs cy da de en eo es et eu fi fj fo fr frr fy ga gl gn gv hr ht hu id in is it kl la lb ln lt lv "
     "mg mh mo ms mt na nb nd nl nn no nr ny om pl pt qu rn ro rw sg sk sl sm so sq ss st sv sw tl tn to tr ts ve vi "
     "wo xh zu cpe dsb frs gsw hsb men nds niu nso son tem tkl tmh tpi tvl"},
    {"cyrl", "ab be bg kk mk ru uk"},
    {"arab", "ar fa ps ur"},
    {"deva", "hi mr ne kok mai"},
    {"hebr", "he iw yi"},
    {"ethi", "am ti"},
    {"beng", "as bn"},
    {"thaa", "dv"},
    {"tibt", "dz"},
    {"grek", "el"},
    {"gujr", "gu"},
    {"armn", "hy"},
    {"jpan", "ja"},
    {"geor", "ka"},
    {"khmr", "km"},
    {"knda", "kn"},
    {"kore", "ko"},
    {"laoo", "lo"},
    {"mlym", "ml"},
    {"mymr", "my"},
    {"orya", "or"},
    {"guru", "pa"},
    {"sinh", "si"},
    {"taml", "ta"},
    {"telu", "te"},
    {"thai", "th"},
    {"nkoo", "nqo"},
    {"blis", "zbl"},
};

/// Languages whose script depends on the region.
constexpr Tag regionalScripts[] = {
    {"zh", "hans", "cn"}, {"zh", "hans", "sg"}, {"zh", "hant", "tw"}, {"zh", "hant", "hk"},
    {"zh", "hant", "mo"}, {"mn", "mong", "cn"}, {"mn", "cyrl", "sg"}, {"pa", "arab", "pk"},
    {"pa", "guru", "in"}, {"ha", "latn", "gh"}, {"ha", "latn", "ne"},
};

// Keyed by language and script together, since one language can have a row for each script: "zh"
// leads to "cn" with "hans" but to "tw" with "hant". A row here also lets
// LocaleId::transformToParent() replace a script by its region.
constexpr Tag defaultRegions[] = {
    {"af", "latn", "za"},  {"az", "cyrl", "az"},  {"az", "latn", "az"},  {"be", "cyrl", "by"},  {"bg", "cyrl", "bg"},
    {"bs", "latn", "ba"},  {"ca", "latn", "es"},  {"cs", "latn", "cz"},  {"cy", "latn", "gb"},  {"da", "latn", "dk"},
    {"de", "latn", "de"},  {"dv", "thaa", "mv"},  {"el", "grek", "gr"},  {"en", "latn", "us"},  {"es", "latn", "es"},
    {"et", "latn", "ee"},  {"eu", "latn", "es"},  {"fa", "arab", "ir"},  {"fi", "latn", "fi"},  {"fo", "latn", "fo"},
    {"fr", "latn", "fr"},  {"gl", "latn", "es"},  {"gu", "gujr", "in"},  {"he", "hebr", "il"},  {"hi", "deva", "in"},
    {"hr", "latn", "hr"},  {"hu", "latn", "hu"},  {"hy", "armn", "am"},  {"id", "latn", "id"},  {"is", "latn", "is"},
    {"it", "latn", "it"},  {"ja", "jpan", "jp"},  {"ka", "geor", "ge"},  {"kk", "cyrl", "kz"},  {"kn", "knda", "in"},
    {"ko", "kore", "kr"},  {"kok", "deva", "in"}, {"ky", "cyrl", "kg"},  {"lt", "latn", "lt"},  {"lv", "latn", "lv"},
    {"mi", "latn", "nz"},  {"mk", "cyrl", "mk"},  {"mn", "cyrl", "mn"},  {"mr", "deva", "in"},  {"ms", "latn", "my"},
    {"mt", "latn", "mt"},  {"nb", "latn", "no"},  {"nl", "latn", "nl"},  {"nn", "latn", "no"},  {"nso", "latn", "za"},
    {"pa", "guru", "in"},  {"pl", "latn", "pl"},  {"pt", "latn", "br"},  {"quz", "latn", "bo"}, {"ro", "latn", "ro"},
    {"ru", "cyrl", "ru"},  {"sa", "deva", "in"},  {"se", "latn", "no"},  {"sk", "latn", "sk"},  {"sl", "latn", "si"},
    {"sma", "latn", "no"}, {"smj", "latn", "no"}, {"smn", "latn", "fi"}, {"sms", "latn", "fi"}, {"sq", "latn", "al"},
    {"sr", "cyrl", "cs"},  {"sr", "latn", "cs"},  {"sv", "latn", "se"},  {"sw", "latn", "ke"},  {"syr", "syrc", "sy"},
    {"ta", "taml", "in"},  {"te", "telu", "in"},  {"th", "thai", "th"},  {"tn", "latn", "za"},  {"tr", "latn", "tr"},
    {"tt", "cyrl", "ru"},  {"uk", "cyrl", "ua"},  {"ur", "arab", "pk"},  {"uz", "cyrl", "uz"},  {"uz", "latn", "uz"},
    {"vi", "latn", "vn"},  {"xh", "latn", "za"},  {"zh", "hans", "cn"},  {"zh", "hant", "tw"},  {"zu", "latn", "za"},
};

}  // namespace

// Compares whole words. A search for the bare text would find "ko" inside "kok" and answer "deva"
// before reaching the row of "kore".
std::string_view LocaleRegistry::getScriptByLang(std::string_view lang) {
    for (const auto& [script, languages] : scriptsByLanguage) {
        if (std::ranges::count(split(languages, ' '), lang) > 0) return script;
    }
    return {};
}

// "zh" with "hk" gives "hant". An empty region matches no row, so a bare "zh" stays without a
// script.
std::string_view LocaleRegistry::getScriptByLangAndRegion(std::string_view lang, std::string_view region) {
    for (const Tag& tag : regionalScripts) {
        if (tag.lang == lang && tag.region == region) return tag.script;
    }
    return {};
}

// "en" with "latn" gives "us", while "ga" with "latn" has no row and gets no region. Every row
// names a script, so an empty one finds nothing; the script must be settled first.
std::string_view LocaleRegistry::getDefaultRegionForLangAndScript(std::string_view lang, std::string_view script) {
    for (const Tag& tag : defaultRegions) {
        if (tag.lang == lang && tag.script == script) return tag.region;
    }
    return {};
}

}  // namespace trx
