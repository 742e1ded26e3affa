#pragma once

#include "kelve/effects/Effect.hpp"
#include "kelve/upgrades/propertyUpgrade/APropertyUpgrade.hpp"

namespace trx {

/// Sets a member or adds to it; adding to a text appends. Any other type changes nothing.
template <class T>
class PropUpgradeValue final : public APropertyUpgrade {
public:
    PropUpgradeValue(std::string propertyName, int type, T value, PropertyPath subPropertyNames = {})
        : APropertyUpgrade(std::move(propertyName), type, std::move(subPropertyNames)), _value(std::move(value)) {}

    const T& value() const { return _value; }

    bool applyUpgrade(Object& target) const override;
    std::string toString() const override;
    std::unique_ptr<IPropertyUpgrade> copy() const override;
    /// A setter replaces this upgrade; an adder adds to its value.
    bool mergeUpgrade(const IPropertyUpgrade& other) override;

private:
    T _value;
};

using PropUpgradeInt = PropUpgradeValue<int>;
using PropUpgradeNumber = PropUpgradeValue<double>;
using PropUpgradeString = PropUpgradeValue<std::string>;

/// Calls a method. Merged with another call, it keeps its own arguments.
class PropUpgradeFunctionCall final : public APropertyUpgrade {
public:
    explicit PropUpgradeFunctionCall(std::string functionName, std::optional<CallArguments> arguments = {},
                                     PropertyPath subPropertyNames = {});

    bool applyUpgrade(Object& target) const override;
    std::string toString() const override;
    std::unique_ptr<IPropertyUpgrade> copy() const override;
    bool mergeUpgrade(const IPropertyUpgrade& other) override;

private:
    std::optional<CallArguments> _arguments;
};

/// Gives a member a new image of an atlas's texture; none if a name is empty or unknown.
class PropUpgradeImage final : public APropertyUpgrade {
public:
    PropUpgradeImage(std::string propertyName, std::string atlasName, std::string textureName,
                     PropertyPath subPropertyNames = {});

    const std::string& atlasName() const { return _atlasName; }
    const std::string& textureName() const { return _textureName; }

    bool applyUpgrade(Object& target) const override;
    std::string toString() const override;
    std::unique_ptr<IPropertyUpgrade> copy() const override;
    bool mergeUpgrade(const IPropertyUpgrade& other) override;

private:
    Ref<DisplayObject> makeImage() const;

    std::string _atlasName;
    std::string _textureName;
};

/// Gives a member a copy of an effect.
class PropUpgradeEffect final : public APropertyUpgrade {
public:
    PropUpgradeEffect(std::string propertyName, const Effect& effect, PropertyPath subPropertyNames = {});

    unsigned effectType() const { return _effect.effectType; }
    int duration() const { return _effect.duration; }
    double cooldownTime() const { return _effect.cooldownTime; }
    double modifier() const { return _effect.modifier; }
    const std::optional<Point>& modifier2() const { return _effect.modifier2; }

    bool applyUpgrade(Object& target) const override;
    std::string toString() const override;
    std::unique_ptr<IPropertyUpgrade> copy() const override;
    bool mergeUpgrade(const IPropertyUpgrade& other) override;

private:
    Effect _effect;
};

}  // namespace trx
