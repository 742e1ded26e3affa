#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trx {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Who stands behind the adverts, the social network and the other outside services.
enum class ServiceMode { None, Demo };

struct LaunchOptions {
    PixelSize window{1280, 720};
    bool fullscreen = false;
    /// Empty for the user's usual folder.
    std::string dataDir;
    /// Empty for the default settings.
    std::string settingsFile;
    ServiceMode services = ServiceMode::None;
    /// Off screen and on the virtual clock: for tests and tools. No flag sets it.
    bool headless = false;
};

/// The exit code for a command line that cannot be understood.
inline constexpr int usageExitCode = 2;

/// Reads the flags, without the program's name. Gives none after answering --help or --version on stdout.
/// Throws an ArgumentError for a bad flag.
std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& arguments);

}  // namespace trx
