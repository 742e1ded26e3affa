#pragma once

#include "kelve/upgrades/UpgradeClass.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;

/// What every upgrade offers: what it is called and shows, the class of object that it applies to, and the objects
/// registered with it.
class IAUpgrade : public Object {
public:
    virtual const std::string& title() const = 0;
    virtual void setTitle(std::string title) = 0;
    virtual const std::string& description() const = 0;
    virtual void setDescription(std::string description) = 0;
    virtual DisplayObject* icon() const = 0;
    virtual void setIcon(Ref<DisplayObject> icon) = 0;
    virtual const UpgradeClass& upgradeClass() const = 0;
    virtual void setUpgradeClass(UpgradeClass upgradeClass) = 0;

    virtual bool isCompatible(const Object& object) const = 0;
    /// False for an object that is incompatible or registered already.
    virtual bool addUpgradeableObject(Object& object) = 0;
    /// The object, or null if it was not registered.
    virtual Object* removeUpgradeableObject(Object& object) = 0;
    virtual void clearUpgradeableObjects() = 0;
    /// In the order of registration, without those that have been disposed.
    virtual std::vector<Object*> upgradeableObjects() const = 0;

    /// `dispose()` is the deep one.
    using Object::dispose;
    /// Without `deep`, what the upgrade is made of lives on for whoever else holds it.
    virtual void dispose(bool deep) = 0;
};

}  // namespace trx
