/*
 * Turns a language tag into its parts, fills in what the language implies, and prints or shortens
 * the result. The text is lowered, split at "_" and fed subtag by subtag to a parser whose state
 * only moves forward; canonicalize() then completes the tag from the LocaleRegistry tables.
 * transformToParent() works on that completed form and must not be followed by canonicalize(),
 * which would put a dropped script or region back.
 */
#include "kelve/utils/locale/LocaleId.hpp"

#include "kelve/utils/locale/LocaleRegistry.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace trx {

namespace {

/// The earliest section of a tag that the next subtag can belong to.
enum class LocaleParserState {
    // The values follow the order of the sections in a tag, as takeDetail() compares them with
    // "<=" to let a tag skip sections.
    PRIMARY_LANGUAGE = 0,
    EXTENDED_LANGUAGES = 1,
    SCRIPT = 2,
    REGION = 3,
    VARIANTS = 5,
    EXTENSIONS = 6,
    PRIVATES = 7,
};

// Needs a lower-case subtag that is not empty. "1996" passes with four characters, while "latn"
// starts with a letter and would need five.
bool looksLikeVariant(const std::string& subtag) {
    const char first = subtag.front();
    return (first >= 'a' && first <= 'z' && subtag.size() >= 5) || (first >= '0' && first <= '9' && subtag.size() >= 4);
}

class Parser {
public:
    explicit Parser(LocaleId& id) : _id(id) {}

    void take(const std::string& subtag) {
        if (_state == PRIMARY_LANGUAGE) {
            takeLanguage(subtag);
        } else if (!subtag.empty()) {
            takeDetail(subtag);
        }
    }

private:
    using enum LocaleParserState;

    // After "x" or "i" the state stays, so the next subtag is still the language: "i-klingon"
    // gives the language "i-klingon".
    void takeLanguage(const std::string& subtag) {
        if (subtag == "x") {
            _id.privateLangs = true;
        } else if (subtag == "i") {
            _id.lang += "i-";
        } else {
            _id.lang += subtag;
            _state = EXTENDED_LANGUAGES;
        }
    }

    // In "en_us_latn", "us" moves the state to VARIANTS, so "latn" comes too late for a script, is
    // too short for a variant, and is dropped.
    void takeDetail(const std::string& subtag) {
        const std::size_t length = subtag.size();
        if (_state <= EXTENDED_LANGUAGES && length == 3) {
            _id.extended_langs.push_back(subtag);
            if (_id.extended_langs.size() == 3) _state = SCRIPT;
        } else if (_state <= SCRIPT && length == 4) {
            _id.script = subtag;
            _state = REGION;
        } else if (_state <= REGION && (length == 2 || length == 3)) {
            _id.region = subtag;
            _state = VARIANTS;
        } else if (_state <= VARIANTS && looksLikeVariant(subtag)) {
            _id.variants.push_back(subtag);
            _state = VARIANTS;
        } else if (_state < PRIVATES && length == 1) {
            _state = subtag == "x" ? PRIVATES : EXTENSIONS;
            // Set together with the state, so the list is never null from EXTENSIONS on. Map
            // entries keep their address when others are added.
            _list = subtag == "x" ? &_id.privates : &_id.extensions[subtag.front()];
        } else if (_state >= EXTENSIONS) {
            _list->push_back(subtag);
        }
    }

    LocaleId& _id;
    LocaleParserState _state = PRIMARY_LANGUAGE;
    std::vector<std::string>* _list = nullptr;
};

bool dropLast(std::vector<std::string>& subtags) {
    if (subtags.empty()) return false;
    subtags.pop_back();
    return true;
}

}  // namespace

LocaleId LocaleId::fromString(std::string_view str) {
    LocaleId id;
    Parser parser(id);
    for (const std::string& subtag : split(normalized(str), '_')) parser.take(subtag);
    id.canonicalize();
    return id;
}

std::string LocaleId::normalized(std::string_view tag) {
    return lowered(replaceAll(tag, "-", "_"));
}

void LocaleId::canonicalize() {
    // An extension letter without subtags would otherwise be printed bare by toString().
    std::erase_if(extensions, [](const auto& extension) { return extension.second.empty(); });
    for (auto& [singleton, subtags] : extensions) std::ranges::sort(subtags);
    // Sorted, tags that differ only in the order of these subtags print alike, and so are equal.
    for (auto* subtags : {&extended_langs, &variants, &privates}) std::ranges::sort(*subtags);

    // Each step may need the one before: "en" gets "latn", and only with that "us". "zh_tw" has no
    // script by language alone, but its region gives "hant". Subtags already present are kept.
    if (script.empty()) script = LocaleRegistry::getScriptByLang(lang);
    if (script.empty()) script = LocaleRegistry::getScriptByLangAndRegion(lang, region);
    if (region.empty()) region = LocaleRegistry::getDefaultRegionForLangAndScript(lang, script);
}

std::string LocaleId::toString() const {
    std::string text = lang;
    const auto append = [&](const std::vector<std::string>& subtags) {
        for (const std::string& subtag : subtags) {
            if (!subtag.empty()) text += '_' + subtag;
        }
    };
    append(extended_langs);
    append({script, region});
    append(variants);
    for (const auto& [singleton, subtags] : extensions) {
        text += {'_', singleton};
        append(subtags);
    }
    if (!privates.empty()) text += "_x";
    append(privates);
    return text;
}

// Traced: zh_hant_tw loses its region, as "zh" alone tells no script; zh_hant then trades the
// script for its default region and becomes zh_tw, where it ends with false.
bool LocaleId::transformToParent() {
    if (dropLast(privates)) return true;
    if (!extensions.empty()) {
        const auto last = std::prev(extensions.end());
        dropLast(last->second);
        if (last->second.empty()) extensions.erase(last);
        return true;
    }
    if (dropLast(variants)) return true;

    // The script can go only where the language, or a region in its place, still tells it.
    const bool hasOwnScript = !LocaleRegistry::getScriptByLang(lang).empty();
    const std::string_view defaultRegion = LocaleRegistry::getDefaultRegionForLangAndScript(lang, script);
    if (!script.empty() && (hasOwnScript || (region.empty() && !defaultRegion.empty()))) {
        if (!hasOwnScript) region = defaultRegion;
        script.clear();
        return true;
    }
    if (!region.empty() && (hasOwnScript || !script.empty())) {
        region.clear();
        return true;
    }
    return dropLast(extended_langs);
}

}  // namespace trx
