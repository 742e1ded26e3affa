/*
 * Declares a step that holds its price, its list of changes and whether it has been bought.
 * Changes enter through addPropUpgrade(), directly or by a shorthand, and take effect on objects
 * only once unlock() has run. The step neither checks nor charges its cost: that is left to the
 * code that sells it.
 */
#pragma once

#include "kelve/upgrades/AUpgrade.hpp"
#include "kelve/upgrades/ISingleUpgrade.hpp"
#include "kelve/upgrades/NamedMembers.hpp"

#include <optional>

namespace trx {

/// One step that can be bought: a cost and the changes that it makes.
class SingleUpgrade : public AUpgrade, public ISingleUpgrade {
public:
    SingleUpgrade(UpgradeClass upgradeClass, std::string title, std::string description, Ref<DisplayObject> icon,
                  int cost);

    int cost() const override { return _cost; }
    // Takes effect for whoever reads cost() next; nobody is told of the change.
    void setCost(int cost) { _cost = cost; }
    void unlock() override;
    bool unlocked() const override { return _unlocked; }
    void addPropUpgrade(std::unique_ptr<IPropertyUpgrade> propertyUpgrade) override;
    const std::vector<std::unique_ptr<IPropertyUpgrade>>& propertyUpgrades() const override { return _propUpgrades; }

    // Shorthands for addPropUpgrade(). `type` is IPropertyUpgrade::TYPE_SETTER or TYPE_ADDER.

    void addIntPU(std::string propertyName, int type, int value, PropertyPath subPropertyNames = {});
    void addNumberPU(std::string propertyName, int type, double value, PropertyPath subPropertyNames = {});
    void addStringPU(std::string propertyName, int type, std::string value, PropertyPath subPropertyNames = {});
    // The function runs once for each object that the change is applied to, not once per purchase.
    void addFunctionCallPU(std::string functionName, std::optional<CallArguments> arguments = {},
                           PropertyPath subPropertyNames = {});
    // Keeps the two names only; the texture is looked up when the change is applied.
    void addImagePU(std::string propertyName, std::string atlasName, std::string textureName,
                    PropertyPath subPropertyNames = {});
    void addEffectPU(std::string propertyName, const Effect& effect, PropertyPath subPropertyNames = {});

protected:
    void catchUp(Object& object) override;
    // Destroys the changes but leaves `_unlocked` as it is.
    void dropContents() override { _propUpgrades.clear(); }

private:
    // Owned by the step, and the order matters: on a value of 1, a setter of 10 and then an adder
    // of 5 give 15, while the reverse gives 10.
    std::vector<std::unique_ptr<IPropertyUpgrade>> _propUpgrades;
    int _cost;
    // Written by unlock() alone, and never set back to false.
    bool _unlocked = false;
};

}  // namespace trx
