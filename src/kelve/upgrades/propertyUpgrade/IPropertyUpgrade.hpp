#pragma once

#include <memory>
#include <string>
#include <vector>

namespace trx {

class Object;

/// The members that lead from an upgraded object to the part that is changed; empty for the object itself.
using PropertyPath = std::vector<std::string>;

/// One change to one named member of an object. See NamedMembers.
class IPropertyUpgrade {
public:
    static constexpr int TYPE_SETTER = 0;
    static constexpr int TYPE_ADDER = 1;

    virtual ~IPropertyUpgrade() = default;

    virtual const std::string& propertyName() const = 0;
    virtual const PropertyPath& subPropertyNames() const = 0;
    virtual int type() const = 0;

    /// False, with nothing changed, if the path or the member is missing or the member is of another kind.
    virtual bool applyUpgrade(Object& target) const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<IPropertyUpgrade> copy() const = 0;
    /// Makes this upgrade stand for itself followed by `other`. False, with nothing changed, for another kind.
    virtual bool mergeUpgrade(const IPropertyUpgrade& other) = 0;
};

}  // namespace trx
