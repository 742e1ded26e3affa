#pragma once

#include "kelve/upgrades/NamedMembers.hpp"
#include "kelve/upgrades/propertyUpgrade/IPropertyUpgrade.hpp"

namespace trx {

/// The part of a property upgrade that finds its member.
class APropertyUpgrade : public IPropertyUpgrade {
public:
    APropertyUpgrade(std::string propertyName, int type, PropertyPath subPropertyNames)
        : _propertyName(std::move(propertyName)), _subPropertyNames(std::move(subPropertyNames)), _type(type) {}

    const std::string& propertyName() const override { return _propertyName; }
    const PropertyPath& subPropertyNames() const override { return _subPropertyNames; }
    int type() const override { return _type; }
    std::string toString() const override { return "PropertyUpgrade for " + dottedName(); }

    /// The object at the end of the path; null if a step is missing or empty.
    Object* getSubProperty(Object& target) const;

protected:
    std::string dottedName() const;

    /// Runs `change` on the target's member if that is a `Kind`, and answers whether it is.
    template <class Kind, class Change>
    bool changeMember(Object& target, Change change) const {
        const NamedMembers::Member member = NamedMembers::find(getSubProperty(target), _propertyName);
        const Kind* found = std::get_if<Kind>(&member);
        if (found) change(*found);
        return found;
    }

    std::string _propertyName;
    PropertyPath _subPropertyNames;
    int _type;
};

}  // namespace trx
