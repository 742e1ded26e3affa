#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <string>

namespace trx {

class LeveledUpgrade;
class SingleUpgrade;

/// What the upgrade views pay with: a whole number that its holder offers by name (see NamedMembers), and the holder's
/// signal of its changes. With no such number, nothing is affordable.
struct UpgradeCurrency {
    Weak<Object> holder;
    std::string propertyName;
    Signal<int>* changeSignal = nullptr;
};

class ILeveledUpgradeDisplay {
public:
    virtual void setUpgrade(Ref<LeveledUpgrade> upgrade) = 0;

protected:
    ~ILeveledUpgradeDisplay() = default;
};

class ISingleUpgradeDisplay {
public:
    virtual void setUpgrade(Ref<SingleUpgrade> upgrade) = 0;
    virtual void setPrice(std::string price) = 0;
    virtual void setShowPrice(bool show) = 0;
    virtual void setTitle(std::string title) = 0;
    virtual void setDescription(std::string description) = 0;
    virtual void updateGraphic() = 0;

protected:
    ~ISingleUpgradeDisplay() = default;
};

}  // namespace trx
