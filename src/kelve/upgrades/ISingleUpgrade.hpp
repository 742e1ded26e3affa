#pragma once

#include "kelve/upgrades/propertyUpgrade/IPropertyUpgrade.hpp"

#include <memory>
#include <vector>

namespace trx {

/// One step that can be bought.
class ISingleUpgrade {
public:
    virtual int cost() const = 0;
    /// Applies the step to its objects, again at every call. Nothing locks it again.
    virtual void unlock() = 0;
    virtual bool unlocked() const = 0;
    /// Applied at once if the step is unlocked.
    virtual void addPropUpgrade(std::unique_ptr<IPropertyUpgrade> propertyUpgrade) = 0;
    virtual const std::vector<std::unique_ptr<IPropertyUpgrade>>& propertyUpgrades() const = 0;

protected:
    ~ISingleUpgrade() = default;
};

}  // namespace trx
