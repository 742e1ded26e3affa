#include "kelve/utils/locale/LocaleManagerForMobile.hpp"

#include "platform/runtime/AppFolder.hpp"

#include <fmt/core.h>

namespace trx {

std::vector<std::string> LocaleManagerForMobile::getLocalesAvailableInPackage() {
    std::vector<std::string> locales;
    for (const AppFolder::Entry& entry : AppFolder::getInstance().list("locale")) {
        if (entry.isFolder) locales.push_back(entry.name);
    }
    return locales;
}

void LocaleManagerForMobile::loadBundle(const BundleRequest& request) {
    const std::string path = fmt::format("locale/{}/{}.txt", request.locale, request.bundleName);
    if (!AppFolder::getInstance().exists(path)) return unqueueFirst(false);

    const auto complete = [this, request](const std::optional<std::string>& content) {
        if (!content) return unqueueFirst(false);
        parseBundle(request.locale, request.bundleName, *content, request.useLinebreak);
        unqueueFirst(true);
        onBundleLoaded_Sig.dispatch(request.locale);
    };
    AppFolder::getInstance().readLater(path, {this, complete});
}

}  // namespace trx
