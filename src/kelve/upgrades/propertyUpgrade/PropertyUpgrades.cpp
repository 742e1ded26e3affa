/*
 * Implements the kinds of change: numbers and texts, function calls, images and effects. Each
 * applyUpgrade() hands changeMember() the member kind it needs and an action, which runs only if
 * the target has such a member; the answer is whether it did. copy() yields an independent change,
 * and mergeUpgrade() folds a later change into an earlier one so that one can stand for both.
 * Merging compares only the class of change, not the property name or path, so the caller must
 * pair changes of the same property.
 */
#include "kelve/upgrades/propertyUpgrade/PropertyUpgrades.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

std::string textOf(const CallArgument& argument) {
    if (const bool* flag = std::get_if<bool>(&argument)) return *flag ? "true" : "false";
    if (const double* number = std::get_if<double>(&argument)) return toText(*number);
    // The only alternative left is the string, so this get cannot throw.
    return std::get<std::string>(argument);
}

// Joins with bare commas: true and "a" become "true,a", and an empty list becomes an empty text.
std::string textOf(const CallArguments& arguments) {
    std::string text;
    for (const CallArgument& argument : arguments)
        text += (&argument == arguments.data() ? "" : ",") + textOf(argument);
    return text;
}

}  // namespace

// Whole and fractional values both act on a number member, and strings on a text member. A number
// change aimed at a text member therefore gives false and changes nothing.
template <class T>
bool PropUpgradeValue<T>::applyUpgrade(Object& target) const {
    using Kind = std::conditional_t<std::is_arithmetic_v<T>, NamedMembers::Number, NamedMembers::Text>;
    return changeMember<Kind>(target, [this](const Kind& member) {
        if (_type == TYPE_SETTER) member.set(_value);
        // The sum is taken in the member's own type: a member at 1.5 with a whole adder of 2
        // becomes 3.5. For texts it appends, so "Car" and " II" give "Car II".
        if (_type == TYPE_ADDER) member.set(member.get() + _value);
    });
}

template <class T>
std::string PropUpgradeValue<T>::toString() const {
    if constexpr (std::is_same_v<T, int>) {
        return fmt::format("PropUpgradeInt for {} with value {}", dottedName(), _value);
    } else if constexpr (std::is_same_v<T, double>) {
        // Four decimals are always written: 0.5 appears as 0.5000.
        return fmt::format("PropUpgradeNumber for {} with value {:.4f}", dottedName(), _value);
    } else {
        return fmt::format("PropUpgradeString for {} with text \"{}\"", dottedName(), _value);
    }
}

template <class T>
std::unique_ptr<IPropertyUpgrade> PropUpgradeValue<T>::copy() const {
    // The copy can take in later changes by mergeUpgrade() without altering the step's own change.
    return std::make_unique<PropUpgradeValue>(*this);
}

template <class T>
bool PropUpgradeValue<T>::mergeUpgrade(const IPropertyUpgrade& other) {
    // Matches the same value type only, so a whole-number change and a fractional one do not
    // merge, though both act on number members.
    const auto* later = dynamic_cast<const PropUpgradeValue*>(&other);
    if (!later) return false;
    if (later->_type == TYPE_SETTER) {
        // A later setter makes whatever came before it irrelevant, so its type and value replace
        // both.
        _type = TYPE_SETTER;
        _value = later->_value;
    } else if (later->_type == TYPE_ADDER) {
        // The type stays as it was: set 10 followed by add 5 becomes set 15, and add 2 followed by
        // add 3 becomes add 5. Texts are appended in the same order as if applied one by one.
        _value += later->_value;
    }
    return true;
}

// The member templates are defined in this source file, so each value type in use must be
// instantiated here or other files fail to link.
template class PropUpgradeValue<int>;
template class PropUpgradeValue<double>;
template class PropUpgradeValue<std::string>;

PropUpgradeFunctionCall::PropUpgradeFunctionCall(std::string functionName, std::optional<CallArguments> arguments,
                                                 PropertyPath subPropertyNames)
    : APropertyUpgrade(std::move(functionName), TYPE_SETTER, std::move(subPropertyNames)),
      _arguments(std::move(arguments)) {}

bool PropUpgradeFunctionCall::applyUpgrade(Object& target) const {
    // Absent arguments become an empty list, so the method always receives a list.
    return changeMember<NamedMembers::Method>(
        target, [this](const auto& method) { method.call(_arguments.value_or(CallArguments{})); });
}

std::string PropUpgradeFunctionCall::toString() const {
    // Absent arguments print as "null", while an empty list prints nothing after the colon.
    return fmt::format("PropUpgradeFunctionCall for {} with arguments: {}", dottedName(),
                       _arguments ? textOf(*_arguments) : "null");
}

std::unique_ptr<IPropertyUpgrade> PropUpgradeFunctionCall::copy() const {
    return std::make_unique<PropUpgradeFunctionCall>(*this);
}

bool PropUpgradeFunctionCall::mergeUpgrade(const IPropertyUpgrade& other) {
    return dynamic_cast<const PropUpgradeFunctionCall*>(&other) != nullptr;
}

PropUpgradeImage::PropUpgradeImage(std::string propertyName, std::string atlasName, std::string textureName,
                                   PropertyPath subPropertyNames)
    : APropertyUpgrade(std::move(propertyName), TYPE_SETTER, std::move(subPropertyNames)),
      _atlasName(std::move(atlasName)),
      _textureName(std::move(textureName)) {}

// Gives null if a name is empty or the atlas or texture is not found.
Ref<DisplayObject> PropUpgradeImage::makeImage() const {
    if (_atlasName.empty() || _textureName.empty()) return nullptr;
    const TextureAtlas* atlas = AAssets::getAtlas(_atlasName);
    Texture* texture = atlas ? atlas->getTexture(_textureName) : nullptr;
    return texture ? make<Image>(texture) : nullptr;
}

bool PropUpgradeImage::applyUpgrade(Object& target) const {
    // The image is made inside the action, so each target gets one of its own and none is made for
    // a target without the slot. The slot is set even when the image is null, and the answer is
    // then still true.
    return changeMember<NamedMembers::ImageSlot>(target, [this](const auto& slot) { slot.set(makeImage()); });
}

std::string PropUpgradeImage::toString() const {
    return fmt::format("PropUpgradeImage for {} with atlas \"{}\"  and texture \"{}\"", dottedName(), _atlasName,
                       _textureName);
}

std::unique_ptr<IPropertyUpgrade> PropUpgradeImage::copy() const {
    return std::make_unique<PropUpgradeImage>(*this);
}

bool PropUpgradeImage::mergeUpgrade(const IPropertyUpgrade& other) {
    const auto* later = dynamic_cast<const PropUpgradeImage*>(&other);
    if (!later) return false;
    // An image slot holds one image, so the later names simply replace the earlier ones.
    _atlasName = later->_atlasName;
    _textureName = later->_textureName;
    return true;
}

PropUpgradeEffect::PropUpgradeEffect(std::string propertyName, const Effect& effect, PropertyPath subPropertyNames)
    : APropertyUpgrade(std::move(propertyName), TYPE_SETTER, std::move(subPropertyNames)), _effect(effect) {}

bool PropUpgradeEffect::applyUpgrade(Object& target) const {
    return changeMember<NamedMembers::EffectSlot>(target, [this](const auto& slot) { slot.set(_effect); });
}

std::string PropUpgradeEffect::toString() const {
    return "PropUpgradeEffect for " + dottedName();
}

std::unique_ptr<IPropertyUpgrade> PropUpgradeEffect::copy() const {
    return std::make_unique<PropUpgradeEffect>(*this);
}

bool PropUpgradeEffect::mergeUpgrade(const IPropertyUpgrade& other) {
    const auto* later = dynamic_cast<const PropUpgradeEffect*>(&other);
    // As with images, the later effect takes the place of the earlier one; a change of another
    // class leaves it alone and gives false.
    if (later) _effect = later->_effect;
    return later;
}

}  // namespace trx
