#pragma once

#include "kelve/utils/locale/LocaleManager.hpp"

namespace trx {

/// Reads bundles from `locale/<locale>/<bundle name>.txt` in the application folder.
class LocaleManagerForMobile : public LocaleManager {
public:
    static std::vector<std::string> getLocalesAvailableInPackage();

protected:
    void loadBundle(const BundleRequest& request) override;
};

}  // namespace trx
