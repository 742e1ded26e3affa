#pragma once

#include "platform/core/Object.hpp"

#include <typeinfo>

namespace trx {

/// The class of object that an upgrade applies to: `UpgradeClass::of<Car>()`, or `{}` for any object.
class UpgradeClass {
public:
    template <class T>
    static UpgradeClass of() {
        UpgradeClass token;
        token._type = &typeid(T);
        token._accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return token;
    }

    /// Whether the object is of this class, or of one derived from it.
    bool accepts(const Object& object) const { return _accepts(object); }
    /// The very same class: a derived one differs.
    bool operator==(const UpgradeClass& other) const { return *_type == *other._type; }

private:
    const std::type_info* _type = &typeid(void);
    bool (*_accepts)(const Object&) = [](const Object&) { return true; };
};

}  // namespace trx
