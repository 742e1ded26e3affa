#pragma once

#include "kelve/upgrades/IAUpgrade.hpp"

namespace trx {

/// Base of both kinds of upgrade. Objects register with an upgrade and receive what it has unlocked, then and later.
/// It does not own them, and never takes a change back. It never pays either: that is the buyer's business.
class AUpgrade : public IAUpgrade {
public:
    AUpgrade(UpgradeClass upgradeClass, std::string title, std::string description, Ref<DisplayObject> icon = {});

    const std::string& title() const override { return _title; }
    void setTitle(std::string title) override { _title = std::move(title); }
    const std::string& description() const override { return _description; }
    void setDescription(std::string description) override { _description = std::move(description); }
    DisplayObject* icon() const override { return _icon; }
    void setIcon(Ref<DisplayObject> icon) override { _icon = std::move(icon); }
    const UpgradeClass& upgradeClass() const override { return _upgradeClass; }
    void setUpgradeClass(UpgradeClass upgradeClass) override { _upgradeClass = upgradeClass; }

    bool isCompatible(const Object& object) const override { return _upgradeClass.accepts(object); }
    bool addUpgradeableObject(Object& object) override;
    Object* removeUpgradeableObject(Object& object) override;
    void clearUpgradeableObjects() override { _objectRef.clear(); }
    std::vector<Object*> upgradeableObjects() const override;

    using IAUpgrade::dispose;
    void dispose(bool deep) override;

protected:
    /// Gives a newly registered object everything unlocked so far.
    virtual void catchUp(Object& object) = 0;
    /// Lets go of the upgrade's contents without disposing them.
    virtual void dropContents() = 0;
    void onDispose() override;

private:
    std::vector<Weak<Object>> _objectRef;
    UpgradeClass _upgradeClass;
    std::string _title;
    std::string _description;
    Ref<DisplayObject> _icon;
};

}  // namespace trx
