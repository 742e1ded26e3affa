#include "kelve/utils/locale/LocaleManagerForMobile.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/AppFolder.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

/// A language file holds some five kilobytes; one larger than this is no language file, and would only fill the memory.
constexpr std::size_t largestLanguageFile = 1 << 20;

/// Whether the line is UTF-8 text with no control character but the tab and the carriage return.
bool isText(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > line.size()) return false;
        if (length == 1 && ((lead < ' ' && lead != '\t' && lead != '\r') || lead == 0x7F)) return false;
        for (std::size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(line[next]) & 0xC0) != 0x80) return false;
        }
        const auto second = length > 1 ? static_cast<unsigned char>(line[at + 1]) : 0;
        // Overlong forms, the halves of UTF-16 pairs, and beyond U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second >= 0x90)) {
            return false;
        }
        at += length;
    }
    return true;
}

/// A language file without the lines that are no text, which are named on stderr. Blank lines, comments and lines
/// without an equals sign are kept, as they add nothing.
std::string readableLines(std::string_view content, const std::string& file) {
    std::string readable;
    int firstDamaged = 0;
    int damaged = 0;
    int number = 0;
    for (const std::string& line : split(content, '\n')) {
        ++number;
        if (isText(line)) {
            readable += line + '\n';
        } else if (++damaged == 1) {
            firstDamaged = number;
        }
    }
    if (damaged > 0) {
        printProblem(damaged == 1
                         ? fmt::format("{} is damaged: line {} is not text, and is left out", file, firstDamaged)
                         : fmt::format("{} is damaged: {} lines from line {} on are not text, and are left out", file,
                                       damaged, firstDamaged));
    }
    return readable;
}

bool holdsTexts(std::string_view content) {
    const auto lines = split(content, '\n');
    return std::ranges::any_of(lines, [](std::string_view line) {
        const std::string_view key = trimmed(line.substr(0, line.find('=')));
        return line.find('=') != std::string_view::npos && !key.empty() && !key.starts_with('#');
    });
}

}  // namespace

std::vector<std::string> LocaleManagerForMobile::getLocalesAvailableInPackage() {
    std::vector<std::string> locales;
    for (const AppFolder::Entry& entry : AppFolder::getInstance().list("locale")) {
        if (entry.isFolder) locales.push_back(entry.name);
    }
    return locales;
}

void LocaleManagerForMobile::loadBundle(const BundleRequest& request) {
    const AppFolder& folder = AppFolder::getInstance();
    const std::string path = fmt::format("locale/{}/{}.txt", request.locale, request.bundleName);
    if (!folder.exists(path)) {
        printProblem(folder.resolve(path) + " is missing");
        return unqueueFirst(false);
    }

    const auto complete = [this, request, file = folder.resolve(path)](const std::optional<std::string>& content,
                                                                       const std::string& failure) {
        if (!content) {
            printProblem(failure);
            return unqueueFirst(false);
        }
        const std::string readable = readableLines(*content, file);
        if (!holdsTexts(readable)) {
            // Loaded, it would hide the languages after it in the chain behind empty texts.
            printProblem(file + " holds no texts");
            return unqueueFirst(false);
        }
        parseBundle(request.locale, request.bundleName, readable, request.useLinebreak);
        unqueueFirst(true);
        onBundleLoaded_Sig.dispatch(request.locale);
    };
    AppFolder::getInstance().readLater(path, {this, complete}, largestLanguageFile);
}

}  // namespace trx
