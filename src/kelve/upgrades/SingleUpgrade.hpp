#pragma once

#include "kelve/upgrades/AUpgrade.hpp"
#include "kelve/upgrades/NamedMembers.hpp"
#include "kelve/upgrades/propertyUpgrade/IPropertyUpgrade.hpp"

#include <optional>

namespace trx {

/// One step that can be bought: a cost and the changes that it makes.
class SingleUpgrade : public AUpgrade {
public:
    SingleUpgrade(UpgradeClass upgradeClass, std::string title, std::string description, Ref<DisplayObject> icon,
                  int cost);

    /// Applies the step to its objects, again at every call. Nothing locks it again.
    void unlock();
    bool unlocked() const { return _unlocked; }

    /// Applied at once if the step is unlocked.
    void addPropUpgrade(std::unique_ptr<IPropertyUpgrade> propertyUpgrade);
    const std::vector<std::unique_ptr<IPropertyUpgrade>>& propertyUpgrades() const { return _propUpgrades; }

    // Shorthands for addPropUpgrade(). `type` is IPropertyUpgrade::TYPE_SETTER or TYPE_ADDER.

    void addIntPU(std::string propertyName, int type, int value, PropertyPath subPropertyNames = {});
    void addNumberPU(std::string propertyName, int type, double value, PropertyPath subPropertyNames = {});
    void addStringPU(std::string propertyName, int type, std::string value, PropertyPath subPropertyNames = {});
    void addFunctionCallPU(std::string functionName, std::optional<CallArguments> arguments = {},
                           PropertyPath subPropertyNames = {});
    void addImagePU(std::string propertyName, std::string atlasName, std::string textureName,
                    PropertyPath subPropertyNames = {});
    void addEffectPU(std::string propertyName, const Effect& effect, PropertyPath subPropertyNames = {});

    int cost;

protected:
    void catchUp(Object& object) override;
    void dropContents() override { _propUpgrades.clear(); }

private:
    std::vector<std::unique_ptr<IPropertyUpgrade>> _propUpgrades;
    bool _unlocked = false;
};

}  // namespace trx
