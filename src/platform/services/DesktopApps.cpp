/*
 * Lists apps by the names of the .desktop files directly inside the applications folder of each
 * XDG data folder, and leaves installing to Device. The user's own folder comes last, and an app
 * with entries in two folders is listed twice.
 */
#include "platform/services/DesktopApps.hpp"

#include "platform/core/Strings.hpp"
#include "platform/runtime/Device.hpp"

#include <cstdlib>
#include <filesystem>

namespace trx {

namespace {

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, as the XDG rules ask.
    return value && *value ? value : fallback;
}

std::vector<std::string> dataFolders() {
    std::vector<std::string> folders = split(environmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':');
    folders.push_back(environmentOr("XDG_DATA_HOME", environmentOr("HOME", "") + "/.local/share"));
    return folders;
}

}  // namespace

std::vector<std::string> DesktopApps::packageIds() const {
    std::vector<std::string> ids;
    for (const std::string& folder : dataFolders()) {
        std::error_code unreadable;  // a folder that is missing or closed to us holds no app of ours to know of
        // With an error code nothing is thrown here: a folder that cannot be opened gives the end
        // iterator at once, and a failed increment also ends the loop.
        for (std::filesystem::directory_iterator entry(folder + "/applications", unreadable), end; entry != end;
             entry.increment(unreadable)) {
            if (entry->path().extension() == ".desktop") ids.push_back(entry->path().stem());
        }
    }
    return ids;
}

void DesktopApps::install(const std::string& packageId) {
    Device::getInstance().openAppPage(packageId);
}

}  // namespace trx
