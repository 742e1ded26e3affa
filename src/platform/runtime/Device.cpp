/*
 * Reads the platform's name and languages through SDL, and passes links and clipboard text to it.
 * Both public ways to open something check their input and then meet in open, which calls SDL and
 * dispatches linkOpened. The _connected flag decides whether SDL is used for links and the
 * clipboard.
 */
#include "platform/runtime/Device.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/core/Strings.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace trx {

namespace {

/// No blank and no control character, which have no place in a link and which the opener might misread.
bool isPlain(std::string_view link) {
    // Taken as unsigned, since the bytes of UTF-8 letters could otherwise be negative and count as
    // control characters.
    return std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

Device& Device::getInstance() {
    return singleton<Device>();
}

void Device::connect() {
    _connected = true;
    _system = SDL_GetPlatform();
    _languages.clear();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The array ends with an entry without a language, and one SDL_free releases it whole. A null
    // array leaves the list empty.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        _languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                             : locale->language);
    }
    SDL_free(locales);
}

void Device::openLink(const std::string& link, std::string_view source) {
    if (link.empty()) return;
    const std::string scheme = lowered(link.substr(0, link.find(':')));
    const bool web = (scheme == "http" || scheme == "https") && link.substr(scheme.size()).starts_with("://") &&
                     link.size() > scheme.size() + 3 && isPlain(link);
    if (!web) {
        return printProblem(fmt::format("{} is not opened: only http and https links are", source));
    }
    open(link, source);
}

bool Device::isAppId(std::string_view appId) {
    return !appId.empty() && std::isalnum(static_cast<unsigned char>(appId.front())) &&
           std::ranges::all_of(appId,
                               [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

void Device::openAppPage(const std::string& appId) {
    if (!isAppId(appId))
        return printProblem("a partner app's page is not opened: its id is no name of a desktop entry");
    open("appstream://" + appId, "a partner app's page");
}

void Device::open(const std::string& link, std::string_view source) {
    // The opener takes the link as its one argument, and would take one that begins with a dash for an option.
    if (link.starts_with('-')) return printProblem(fmt::format("{} is not opened: it begins with a dash", source));
    if (_connected && SDL_OpenURL(link.c_str()) != 0)
        printProblem(fmt::format("cannot open {}: {}", source, SDL_GetError()));
    // Listeners are told even when SDL was not called or failed.
    linkOpened.dispatch(link);
}

std::string Device::clipboard() const {
    if (!_connected) return _clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::setClipboard(const std::string& text) {
    // Kept for use without a connection; once connected, clipboard() asks the desktop, where
    // another program may have changed the text.
    _clipboard = text;
    if (_connected) SDL_SetClipboardText(text.c_str());
}

}  // namespace trx
