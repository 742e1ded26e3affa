#include "platform/runtime/Device.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"

#include <SDL.h>
#include <fmt/core.h>

namespace trx {

Device& Device::getInstance() {
    return singleton<Device>();
}

void Device::connect() {
    _connected = true;
    _system = SDL_GetPlatform();
    _languages.clear();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        _languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                             : locale->language);
    }
    SDL_free(locales);
}

void Device::openLink(const std::string& link) {
    if (link.empty()) return;
    if (_connected && SDL_OpenURL(link.c_str()) != 0)
        printProblem(fmt::format("cannot open {}: {}", link, SDL_GetError()));
    linkOpened.dispatch(link);
}

std::string Device::clipboard() const {
    if (!_connected) return _clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::setClipboard(const std::string& text) {
    _clipboard = text;
    if (_connected) SDL_SetClipboardText(text.c_str());
}

}  // namespace trx
