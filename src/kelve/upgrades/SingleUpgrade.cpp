/*
 * Brings a bought step's changes to the objects registered with it, in whatever order objects,
 * changes and the purchase arrive. Changes and objects may gather before the purchase without
 * effect; unlock() then applies all changes to all objects. After it, catchUp() serves one object
 * with every change, and addPropUpgrade() serves every object with one change. The typed
 * shorthands only build a change and pass it on to addPropUpgrade().
 */
#include "kelve/upgrades/SingleUpgrade.hpp"

#include "kelve/upgrades/propertyUpgrade/PropertyUpgrades.hpp"

namespace trx {

SingleUpgrade::SingleUpgrade(UpgradeClass upgradeClass, std::string title, std::string description,
                             Ref<DisplayObject> icon, int cost)
    : AUpgrade(upgradeClass, std::move(title), std::move(description), std::move(icon)), _cost(cost) {}

// Call it once per step: each call applies all changes again, so an adder of 5 would have added 10
// after two calls.
void SingleUpgrade::unlock() {
    // Has to come first, since catchUp() returns early while the flag is false.
    _unlocked = true;
    for (Object* object : upgradeableObjects()) catchUp(*object);
}

// Does nothing before the purchase. Changes are applied in the order in which they were added, and
// a change that finds no fitting member is skipped, as the result of applyUpgrade() is not looked
// at.
void SingleUpgrade::catchUp(Object& object) {
    if (!_unlocked) return;
    for (const auto& change : _propUpgrades) change->applyUpgrade(object);
}

void SingleUpgrade::addPropUpgrade(std::unique_ptr<IPropertyUpgrade> propertyUpgrade) {
    // The argument is empty after the move, so the new change is reached through the list. It must
    // not be null, as it is dereferenced here.
    const IPropertyUpgrade& change = *_propUpgrades.emplace_back(std::move(propertyUpgrade));
    if (!_unlocked) return;
    // Applies the new change alone. Going through catchUp() would repeat the earlier ones, and
    // adders among them would count twice.
    for (Object* object : upgradeableObjects()) change.applyUpgrade(*object);
}

void SingleUpgrade::addIntPU(std::string propertyName, int type, int value, PropertyPath subPropertyNames) {
    addPropUpgrade(std::make_unique<PropUpgradeInt>(std::move(propertyName), type, value, std::move(subPropertyNames)));
}

void SingleUpgrade::addNumberPU(std::string propertyName, int type, double value, PropertyPath subPropertyNames) {
    addPropUpgrade(
        std::make_unique<PropUpgradeNumber>(std::move(propertyName), type, value, std::move(subPropertyNames)));
}

void SingleUpgrade::addStringPU(std::string propertyName, int type, std::string value, PropertyPath subPropertyNames) {
    addPropUpgrade(std::make_unique<PropUpgradeString>(std::move(propertyName), type, std::move(value),
                                                       std::move(subPropertyNames)));
}

// Without arguments the function is called with an empty list; only toString() tells the two
// apart.
void SingleUpgrade::addFunctionCallPU(std::string functionName, std::optional<CallArguments> arguments,
                                      PropertyPath subPropertyNames) {
    addPropUpgrade(std::make_unique<PropUpgradeFunctionCall>(std::move(functionName), std::move(arguments),
                                                             std::move(subPropertyNames)));
}

void SingleUpgrade::addImagePU(std::string propertyName, std::string atlasName, std::string textureName,
                               PropertyPath subPropertyNames) {
    addPropUpgrade(std::make_unique<PropUpgradeImage>(std::move(propertyName), std::move(atlasName),
                                                      std::move(textureName), std::move(subPropertyNames)));
}

void SingleUpgrade::addEffectPU(std::string propertyName, const Effect& effect, PropertyPath subPropertyNames) {
    addPropUpgrade(std::make_unique<PropUpgradeEffect>(std::move(propertyName), effect, std::move(subPropertyNames)));
}

}  // namespace trx
