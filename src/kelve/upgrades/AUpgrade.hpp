#pragma once

#include "kelve/upgrades/UpgradeClass.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;

/// Base of both kinds of upgrade. Objects register with an upgrade and receive what it has unlocked, then and later.
/// It does not own them, and never takes a change back. It never pays either: that is the buyer's business.
class AUpgrade : public Object {
public:
    AUpgrade(UpgradeClass upgradeClass, std::string title, std::string description, Ref<DisplayObject> icon = {});

    bool isCompatible(const Object& object) const { return upgradeClass.accepts(object); }
    /// False for an object that is incompatible or registered already.
    bool addUpgradeableObject(Object& object);
    /// The object, or null if it was not registered.
    Object* removeUpgradeableObject(Object& object);
    void clearUpgradeableObjects() { _objectRef.clear(); }
    /// In the order of registration, without those that have been disposed.
    std::vector<Object*> upgradeableObjects() const;

    using Object::dispose;
    /// Without `deep`, what the upgrade is made of lives on for whoever else holds it.
    void dispose(bool deep);

    UpgradeClass upgradeClass;
    std::string title;
    std::string description;
    Ref<DisplayObject> icon;

protected:
    /// Gives a newly registered object everything unlocked so far.
    virtual void catchUp(Object& object) = 0;
    /// Lets go of the upgrade's contents without disposing them.
    virtual void dropContents() = 0;
    void onDispose() override;

private:
    std::vector<Weak<Object>> _objectRef;
};

}  // namespace trx
