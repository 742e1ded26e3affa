#pragma once

#include "platform/services/InstalledApps.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/services/UrlMonitor.hpp"

#include <optional>

namespace trx {

/// What it "installs" is remembered in the store "demo_apps".
class DemoInstalledApps : public InstalledApps {
public:
    std::vector<std::string> packageIds() const override;
    void install(const std::string& packageId) override;
};

/// It counts launches, and the days of its cool-down, within one run of the game.
class DemoRatingPrompt : public RatingPrompt {
public:
    void create(Setup setup) override { _setup = std::move(setup); }
    bool currentVersionRated() const override { return _rated; }
    void onLaunch() override;

private:
    Setup _setup;
    int _launches = 0;
    std::optional<double> _shownOnDay;
    bool _rated = false;
};

/// Follows DemoScript::online.
class DemoUrlMonitor : public UrlMonitor {
public:
    DemoUrlMonitor();

private:
    std::optional<bool> _online;
};

}  // namespace trx
