/*
 * Walks from an upgraded object to the part that holds the changed member, and names that member
 * for texts.
 */
#include "kelve/upgrades/propertyUpgrade/APropertyUpgrade.hpp"

namespace trx {

Object* APropertyUpgrade::getSubProperty(Object& target) const {
    Object* current = &target;
    for (const std::string& name : _subPropertyNames) {
        const NamedMembers::Member member = NamedMembers::find(current, name);
        // A failed step leaves null, and find() answers null with no member, so the remaining
        // steps stay null.
        current = std::holds_alternative<Object*>(member) ? std::get<Object*>(member) : nullptr;
    }
    return current;
}

// For example, the path {"engine"} and the property "power" give "engine.power".
std::string APropertyUpgrade::dottedName() const {
    std::string name;
    for (const std::string& step : _subPropertyNames) name += step + ".";
    return name + _propertyName;
}

}  // namespace trx
