#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// A parsed language tag, all in lower case.
struct LocaleId {
    /// Parses and canonicalises. A subtag that fits nowhere is ignored.
    static LocaleId fromString(std::string_view str);
    /// In lower case, with "_" for "-".
    static std::string normalized(std::string_view tag);

    /// Sorts the lists, and fills in the script and region that the language implies.
    void canonicalize();
    /// "en_latn_us".
    std::string toString() const;
    bool equals(const LocaleId& other) const { return toString() == other.toString(); }
    bool isSiblingOf(const LocaleId& other) const { return lang == other.lang && script == other.script; }
    /// Makes the tag one step more general: en_latn_us, en_us, en. False if it cannot be.
    bool transformToParent();

    std::string lang;
    std::string script;
    std::string region;
    bool privateLangs = false;
    std::vector<std::string> extended_langs;
    std::vector<std::string> variants;
    std::map<char, std::vector<std::string>> extensions;
    std::vector<std::string> privates;
};

}  // namespace trx
