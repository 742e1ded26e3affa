/*
 * Keeps an upgrade's texts, icon and registered objects, and leaves its actual effect to
 * subclasses through catchUp and dropContents. The objects are held weakly, so disposed ones turn
 * into null entries, which the next registration removes and upgradeableObjects() filters out.
 */
#include "kelve/upgrades/AUpgrade.hpp"

#include <algorithm>

namespace trx {

AUpgrade::AUpgrade(UpgradeClass upgradeClass, std::string title, std::string description, Ref<DisplayObject> icon)
    : _upgradeClass(upgradeClass),
      _title(std::move(title)),
      _description(std::move(description)),
      _icon(std::move(icon)) {}

bool AUpgrade::addUpgradeableObject(Object& object) {
    std::erase(_objectRef, nullptr);
    if (!isCompatible(object) || std::count(_objectRef.begin(), _objectRef.end(), &object) > 0) return false;
    _objectRef.emplace_back(&object);
    catchUp(object);
    return true;
}

Object* AUpgrade::removeUpgradeableObject(Object& object) {
    return std::erase(_objectRef, &object) > 0 ? &object : nullptr;
}

std::vector<Object*> AUpgrade::upgradeableObjects() const {
    // The result is a copy, so a caller may register or remove objects while walking through it.
    std::vector<Object*> objects(_objectRef.begin(), _objectRef.end());
    std::erase(objects, nullptr);
    return objects;
}

void AUpgrade::dispose(bool deep) {
    // Dropping the contents first leaves the disposal below nothing to pass on to.
    if (!deep) dropContents();
    dispose();
}

void AUpgrade::onDispose() {
    dropContents();
    _objectRef.clear();
    _icon = nullptr;
    Object::onDispose();
}

}  // namespace trx
